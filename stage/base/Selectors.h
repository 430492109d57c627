#pragma once

namespace stage {

class Ref;
class Node;

/// (target object, member function) call-backs, as the scheduler, the actions and the menus take
/// them. A member of a class derived from Ref is turned into one of these with the macros below.
using SEL_SCHEDULE = void (Ref::*)(float);
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_MenuHandler = void (Ref::*)(Ref*);

} // namespace stage

#define schedule_selector(SELECTOR) static_cast<stage::SEL_SCHEDULE>(&SELECTOR)
#define callfunc_selector(SELECTOR) static_cast<stage::SEL_CallFunc>(&SELECTOR)
#define callfuncN_selector(SELECTOR) static_cast<stage::SEL_CallFuncN>(&SELECTOR)
#define menu_selector(SELECTOR) static_cast<stage::SEL_MenuHandler>(&SELECTOR)

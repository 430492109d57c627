#pragma once

#include <cairo.h>

namespace assetgen::ui {

/// The white icons on the game's round buttons. Each draws itself centred on (cx, cy) within a
/// circle of radius r (the button's face), white with a navy outline of width `outline`.
using GlyphFunction = void (*)(cairo_t* cr, double cx, double cy, double r, double outline);

void glyphBack(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphPlay(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphClose(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphPause(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphForward(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphCup(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphQuestion(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphInfo(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphGear(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphPodium(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphSoundOn(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphSoundOff(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphChevronLeft(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphChevronRight(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphExclamation(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphChat(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphFriends(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphGamepad(cairo_t* cr, double cx, double cy, double r, double outline);
void glyphCheck(cairo_t* cr, double cx, double cy, double r, double outline);
/// A goal seen from the front with three shots in it: the shot map.
void glyphShotMap(cairo_t* cr, double cx, double cy, double r, double outline);

} // namespace assetgen::ui

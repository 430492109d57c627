#include "championship/QualificationDialog.h"

// The screen is built with the championship screens; until then the caller stays where it is.
stage::Scene* QualificationDialog::scene(bool afterMatch)
{
    return nullptr;
}

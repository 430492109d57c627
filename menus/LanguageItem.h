#pragma once

#include "core/text/UiLanguage.h"
#include "ui/ButtonBase.h"

namespace stage {
class Label;
}

/// One row of the language chooser: a translucent plate with the language's name (in the
/// current language) at its left and its flag at its right. Pressing the row of another
/// language than the saved one clicks, pops the row and saves the new language (in memory);
/// the row of the saved language does nothing at all. The node is as big as its plate and
/// centred on its position.
class LanguageItem : public ButtonBase {
public:
    static LanguageItem* create(EUiLanguage language);
    bool init(EUiLanguage language);

    EUiLanguage getLanguage() const { return mLanguage; }
    const std::string& getText() const;

protected:
    LanguageItem() = default;

    void onPressed() override;

private:
    EUiLanguage mLanguage = kUiLanguageEnglish;
    stage::Label* mName = nullptr;
};

// What assistive technology calls a screen's controls. A control is announced by its name, so
// the name says what the control is for, never its current value; a control with a caption is
// called by it unless the caption alone does not say enough ("Ok").
#pragma once

#include <QString>

#include <initializer_list>

namespace shell {

class Form;

struct AccessibleText {
    QString control; // the design name
    QString name;
    QString description = {};
};

// Names the controls of a screen. An up-down control names its two arrows after what it sets,
// a list or a text its scroll bars.
// UnknownControl for a name the screen's design does not have.
void SetAccessibleTexts(Form& form, std::initializer_list<AccessibleText> texts);

} // namespace shell

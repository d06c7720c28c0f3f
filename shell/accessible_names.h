// What assistive technology calls a screen's controls, and the keys a screen answers beyond its
// controls' own.
//
// What assistive technology calls a screen's controls. A control is announced by its name, so
// the name says what the control is for, never its current value; a control with a caption is
// called by it unless the caption alone does not say enough ("Ok").
#pragma once

#include <QString>

#include <initializer_list>

class QAbstractSlider;
class QPushButton;
class QWidget;

namespace shell {

class Form;

struct AccessibleText {
    QString control; // the design name
    QString name;
    QString description = {};
};

// Names the controls of a screen. An up-down control names its two arrows after what it sets,
// a list or a text its scroll bars. A label keeps the name it shows: what it is given becomes its
// description.
// UnknownControl for a name the screen's design does not have.
void SetAccessibleTexts(Form& form, std::initializer_list<AccessibleText> texts);

// Escape anywhere on the button's screen clicks it while it can be clicked: the examination
// screens' close buttons, so that a screen opened from the keyboard closes from it too.
void CloseWithEscape(QPushButton* button);

// Makes `text` the drawing's accessible text and value: what lies under the mouse or the
// keyboard's cursor in it (a weight, a bar, a point), told to assistive technology as a change of
// text. A drawing calls it once while it is built, and then whenever that changes.
void SetAccessibleValue(QWidget* drawing, const QString& text);

// A slider whose every `positions` steps make one unit of the number its box shows: assistive
// technology reads and sets that number (0.10), not the position (10).
void SetPositionsPerUnit(QAbstractSlider* slider, int positions);

// Gives every button, check box and option button of the screen an Alt+letter of its own, taken
// from the caption it shows now (ChooseMnemonics), without changing what the caption shows.
// Run once the screen's texts are set; when the language changes they are chosen anew from the
// new texts, and running it again after they change otherwise chooses anew too.
void AssignMnemonics(QWidget& screen);

} // namespace shell

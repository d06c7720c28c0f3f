// Alt+letter keys for a screen's buttons, chosen from the captions the screen shows in whatever
// language, so that the design's captions (and their translations) need no '&' of their own.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

namespace shell {

// The text a button shows for its text: "&&" is a literal '&', a single '&' marks the next
// character as the mnemonic and is not shown.
QString VisibleCaption(const QString& text);

// The key a mnemonic character answers to: Alt with the letter's capital, whatever the case
// in the caption.
QChar MnemonicKey(QChar letter);

// For each caption (as shown), the position of its mnemonic character, or -1 when it can have
// none. No two captions get the same key; a word's first letter is preferred, then any other
// letter, then a digit, and earlier captions choose first. When a caption would go without
// while another could give up its letter for one of its own others, that one does.
std::vector<int> ChooseMnemonics(const QStringList& captions);

// The text that shows `caption` with the character at `at` marked as its mnemonic (none when
// `at` is -1); every literal '&' in the caption stays visible.
QString MarkMnemonic(const QString& caption, int at);

} // namespace shell

/*
 * Tests how ampersand marks in button captions become keyboard mnemonics. VisibleCaption gives the
 * text a marked caption shows, MarkMnemonic places a mark at an index of a plain caption, and
 * MnemonicKey maps a character to the key it answers to. ChooseMnemonics gives each caption of a
 * screen an index, or -1, so that no key repeats. The tests chain these: a marked caption must
 * show its plain text, and Qt must read from it Alt with the key of the chosen character.
 */
#include "mnemonics.h"

#include <QKeySequence>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using shell::ChooseMnemonics;
using shell::MarkMnemonic;
using shell::MnemonicKey;
using shell::VisibleCaption;

// A doubled ampersand shows as one and a single one hides before the next character: "&&&x"
// becomes "&" from the pair, then "x" from "&x", giving "&x"; a trailing lone ampersand vanishes.
TEST(Mnemonics, TheTextShownForAButtonsText) {
    const std::pair<QString, QString> cases[] = {
        {"Save", "Save"},  {"&Save", "Save"},
        {"Sa&ve", "Save"}, {"A && B", "A & B"},
        {"&&&x", "&x"},    {"x&", "x"},
        {"", ""},          {"Print &The\nGraph", "Print The\nGraph"},
        {"&&&&", "&&"},    {QString::fromUtf8("&Über"), QString::fromUtf8("Über")},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(VisibleCaption(text), shown) << text.toStdString();
}

// A marked caption shows what it showed before, and Qt reads from it the key that was chosen.
TEST(Mnemonics, AMarkedCaptionShowsItselfAndAnswersItsKey) {
    // Captions holding ampersands, such as "Save & Close" or "&", must come back showing them, so
    // marking cannot let a literal ampersand read as a mark.
    const std::pair<QString, int> cases[] = {
        {"Start Training", 0},
        {"Stop Training", 5},
        {"Save & Close", 7},
        {"R&D", 0},
        {"R&D", 2},
        {"Print The\nGraph", 6},
        {"x1", 1},
        {QString::fromUtf8("Éditer"), 0},
        {"A && B", 0},
        {"&", -1},
    };
    for (const auto& [caption, at] : cases) {
        const QString text = MarkMnemonic(caption, at);
        EXPECT_EQ(VisibleCaption(text), caption) << text.toStdString();
        const QKeySequence key = QKeySequence::mnemonic(text);
        // An index of -1 leaves the text without a mark, so Qt finds no key in it.
        if (at < 0) {
            EXPECT_TRUE(key.isEmpty()) << text.toStdString();
        } else {
            ASSERT_EQ(key.count(), 1) << text.toStdString();
            // Qt's key is compared with MnemonicKey of the marked character, which covers
            // lowercase and accented letters such as the É of "Éditer".
            EXPECT_EQ(key[0].key(), Qt::Key(MnemonicKey(caption[at]).unicode())) << text.toStdString();
            EXPECT_EQ(key[0].keyboardModifiers(), Qt::AltModifier) << text.toStdString();
        }
    }
}

// One screen's captions with the index expected for each, -1 where a caption gets no key; what
// names the case in failure messages.
struct Screen {
    const char* what;
    QStringList captions;
    std::vector<int> expected;
};

TEST(Mnemonics, EachCaptionGetsAKeyOfItsOwnWordStartsFirst) {
    // In the chain, "b" has only b, so "bc" moves to c at 1, "ab" keeps a, and "a" is left without
    // a key because a is taken.
    const Screen cases[] = {
        {"first letters", {"Start Training", "Exit"}, {0, 0}},
        {"the next word's first letter", {"Start Training", "Stop Training", "Exit"}, {0, 5, 0}},
        {"any letter after the word starts", {"Add", "Apply"}, {0, 1}},
        {"case does not tell keys apart", {"close", "Close Form"}, {0, 6}},
        {"the same caption twice", {"flip", "flip"}, {0, 1}},
        {"letters before digits", {"x1", "x2"}, {0, 1}},
        {"a digit when there is no letter left", {"a1", "a"}, {1, 0}},
        {"nothing to choose from", {"+-", "...", ""}, {-1, -1, -1}},
        {"a literal ampersand is no letter", {"& more", "m"}, {3, 0}},
        {"letters beyond ASCII", {QString::fromUtf8("Über"), QString::fromUtf8("über"), "Ändern"}, {0, 1, 0}},
        {"accented capitals are keys of their own",
         {"Enregistrer", QString::fromUtf8("Éditer"), "Fermer"},
         {0, 0, 0}},
        {"a word starts after punctuation", {"Rand", "Rand (d)"}, {0, 6}},
        // The first caption gives up its first choice so that the second has a key at all.
        {"an earlier caption moves when a later one has no other", {"ab", "a"}, {1, 0}},
        {"along a chain of moves", {"ab", "bc", "b", "a"}, {0, 1, 0, -1}},
    };
    for (const Screen& s : cases)
        EXPECT_EQ(ChooseMnemonics(s.captions), s.expected) << s.what;
}

// Whatever the captions, no key is given twice, and a caption goes without only when every
// letter and digit it has is taken.
TEST(Mnemonics, NoKeyTwiceAndNoneLeftUnusedForALaterCaption) {
    const QStringList screens[] = {
        {"flip",
         "zero",
         "noise",
         "Ok",
         "New Draw",
         "remove at random",
         "smallest |weight| first",
         "weight noise",
         "input units:",
         "Damage",
         "Restore",
         "Print The Cue And Weights",
         "flip",
         "zero",
         "noise",
         "lesion",
         "lesion-smallest",
         "weight-noise",
         "Draw The Curve",
         "Save Data...",
         "Save Picture...",
         "Print The Curve",
         "Close Form"},
        QStringList(30, QStringLiteral("abc")),
        {"a", "b", "ab", "ba", "abc", "cab", "c"},
    };
    for (const QStringList& captions : screens) {
        const std::vector<int> chosen = ChooseMnemonics(captions);
        ASSERT_EQ(chosen.size(), std::size_t(captions.size()));
        // Keys are gathered as UTF-16 code units; insert reporting no new element means a key was
        // given twice.
        std::set<char16_t> keys;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (chosen[i] < 0) continue;
            ASSERT_LT(chosen[i], captions[qsizetype(i)].size());
            EXPECT_TRUE(keys.insert(MnemonicKey(captions[qsizetype(i)][chosen[i]]).unicode()).second)
                << captions[qsizetype(i)].toStdString();
        }
        // A caption left at -1 passes only if each letter or digit in it already belongs to
        // another caption.
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (chosen[i] >= 0) continue;
            for (QChar c : captions[qsizetype(i)]) {
                if (c.isLetterOrNumber()) {
                    EXPECT_TRUE(keys.count(MnemonicKey(c).unicode())) << captions[qsizetype(i)].toStdString();
                }
            }
        }
    }
    // The exploring screen's 23 captions hold 21 letters between them and no digit: 21 keys is
    // the most there can be.
    const std::vector<int> explore = ChooseMnemonics(screens[0]);
    EXPECT_EQ(std::count(explore.begin(), explore.end(), -1), 2);
    const std::vector<int> many = ChooseMnemonics(screens[1]);
    // Thirty copies of "abc" share three keys, so 27 of them go without.
    EXPECT_EQ(std::count(many.begin(), many.end(), -1), 27);
}

} // namespace

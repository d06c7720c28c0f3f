#include "mnemonics.h"

#include <functional>
#include <map>

namespace shell {

QString VisibleCaption(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            // "&&" shows one '&'; a lone '&' (also a trailing one) shows nothing.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += text[i];
    }
    return shown;
}

QChar MnemonicKey(QChar letter) {
    return letter.toUpper();
}

namespace {

// A character that can be a mnemonic: a letter or a digit of the Basic Multilingual Plane (a
// key sequence holds one code unit).
bool Eligible(QChar c) {
    return !c.isSurrogate() && c.isLetterOrNumber();
}

// The caption's candidate positions, best first.
std::vector<int> Candidates(const QString& caption) {
    std::vector<int> wordStarts, letters, digits;
    for (int i = 0; i < int(caption.size()); ++i) {
        const QChar c = caption[i];
        if (!Eligible(c)) continue;
        const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
        if (c.isLetter())
            (wordStart ? wordStarts : letters).push_back(i);
        else
            digits.push_back(i);
    }
    std::vector<int> all = wordStarts;
    all.insert(all.end(), letters.begin(), letters.end());
    all.insert(all.end(), digits.begin(), digits.end());
    return all;
}

} // namespace

std::vector<int> ChooseMnemonics(const QStringList& captions) {
    const int n = int(captions.size());
    std::vector<std::vector<int>> candidates(n);
    for (int i = 0; i < n; ++i)
        candidates[i] = Candidates(captions[i]);
    std::vector<int> chosen(n, -1);
    std::map<char16_t, int> owner; // key -> caption
    auto key = [&](int caption, int at) { return MnemonicKey(captions[caption][at]).unicode(); };

    // Each caption in turn takes its best free key.
    for (int i = 0; i < n; ++i)
        for (int at : candidates[i])
            if (!owner.count(key(i, at))) {
                chosen[i] = at;
                owner[key(i, at)] = i;
                break;
            }

    // A caption left without takes a key from one that can move to another free key, along a
    // chain of such moves if need be (an augmenting path), so that as many captions as possible
    // have one.
    for (int i = 0; i < n; ++i) {
        if (chosen[i] != -1 || candidates[i].empty()) continue;
        std::map<char16_t, bool> visited;
        std::function<bool(int)> place = [&](int c) {
            for (int at : candidates[c]) {
                const char16_t k = key(c, at);
                if (visited[k]) continue;
                visited[k] = true;
                const auto held = owner.find(k);
                if (held == owner.end() || place(held->second)) {
                    chosen[c] = at;
                    owner[k] = c;
                    return true;
                }
            }
            return false;
        };
        place(i);
    }
    return chosen;
}

QString MarkMnemonic(const QString& caption, int at) {
    QString text;
    text.reserve(caption.size() + 4);
    for (int i = 0; i < int(caption.size()); ++i) {
        if (i == at) text += QLatin1Char('&');
        text += caption[i];
        if (caption[i] == QLatin1Char('&')) text += QLatin1Char('&');
    }
    return text;
}

} // namespace shell

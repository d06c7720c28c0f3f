// What the three command lines (batch mode, --generate, --capacity) read alike: an option given
// as --name value or --name=value, numbers written as in C, and the seed of the random draws.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace batch {

// --name=value split at its first '=', or --name alone.
struct OptionWord {
    QString name;
    std::optional<QString> value;
};
OptionWord SplitOption(const QString& argument);
// The option's value: after its '=', else the next argument (i moves on to it); nothing when no
// argument is left.
std::optional<QString> OptionValue(const OptionWord& word, const QStringList& arguments, int& i);

// A number written as in a C program, whatever the regional settings. The C locale would take a
// comma as a thousands separator, so that "0,002" typed by a student used to a decimal comma
// became 2; no separator is a number here.
std::optional<double> CNumber(const QString& text);

// Whether a number written as in C is whole as written, its digits past the point all 0 once
// the exponent has moved it ("1e3", "2.50e1"), however the double it reads as rounds.
bool WrittenWhole(const QString& text);

// A seed: a whole number from 0 to 2^64 - 1, written in digits, or as any other whole number is
// written ("1e3", "1.0", "+5") up to 2^53, where a double holds every whole number exactly.
std::optional<std::uint64_t> SeedOf(const QString& text);
// A value as a refusal quotes it back: one longer than most characters (a file pasted where a
// number belonged) is cut there and ends in "...", as the loader cuts a value from a file. A
// file's name is quoted up to the longest path the system takes.
inline constexpr qsizetype MostShownCharacters = 80;
QString ShownValue(const QString& value, qsizetype most = MostShownCharacters);

// The sentence for a seed that is none.
QString SeedRefusal(const QString& text);

} // namespace batch

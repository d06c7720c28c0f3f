// The words of a run's failures: the one table every front end words a RunFailure from.
#include "failure.h"

// Marks a text for Qt's lupdate, which collects the program's texts from this file too; the
// engine needs nothing of Qt, so here the mark is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace mnemra {

namespace {

struct FailureKind {
    int number;
    const char* name;
    const char* text;
};

const FailureKind FailureKinds[] = {
    {RunFailure::InvalidCall, "invalid-call", QT_TRANSLATE_NOOP("ErrorReport", "Invalid procedure call")},
    {RunFailure::Overflow, "overflow", QT_TRANSLATE_NOOP("ErrorReport", "Overflow")},
    {RunFailure::OutOfMemory, "out-of-memory", QT_TRANSLATE_NOOP("ErrorReport", "Out of memory")},
    {RunFailure::SubscriptOutOfRange, "subscript-out-of-range",
     QT_TRANSLATE_NOOP("ErrorReport", "Subscript out of range")},
    {RunFailure::TypeMismatch, "type-mismatch", QT_TRANSLATE_NOOP("ErrorReport", "Type mismatch")},
};

const FailureKind* FailureKindOf(int number) {
    for (const FailureKind& kind : FailureKinds)
        if (kind.number == number) return &kind;
    return nullptr;
}

} // namespace

const char* RunFailureKindName(int number) {
    const FailureKind* kind = FailureKindOf(number);
    return kind ? kind->name : "failure";
}

std::string WordRunFailure(const RunFailure& failure, const TranslateText& translate) {
    const FailureKind* kind = FailureKindOf(failure.number);
    return kind ? Translated(translate, kind->text) : failure.description;
}

} // namespace mnemra

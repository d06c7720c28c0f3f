// The refusals of the experiments (the degradation sweep, the capacity curve), values of the
// engine, in the student's language.
#pragma once

#include "eigenvalue_text.h"
#include "memory.h"
#include "refusals.h"

#include <QLocale>
#include <QString>

namespace shell {

// Each is the engine's English sentence when no translation is installed.
QString SweepRefusalText(const experiments::SweepRefused& refusal);
QString CapacityRefusalText(const experiments::CapacityRefused& refusal);

// A number said in a sentence rather than written for reading back: three significant digits in
// the form GeneralNumber uses (2 / 30 -> 0.0667).
QString ReadableNumber(double value, const QLocale& locale);

// What a rule that diverged did, and what to do about it: the rule ("Hebb" or "Delta"), its rate,
// the patterns it stored with the memory's sizes, and the rate bound B = 2 / max ||x||^2 of those
// patterns with the safe rate for it (SafeDeltaRate); for whole-epoch updates their bound
// 2 / the largest eigenvalue of X^T X.
QString DivergenceText(bool delta, double rate, int patterns, int inputs, int outputs, double bound,
                       double safeRate, const QLocale& locale,
                       mnemra::UpdateKind update = mnemra::UpdateKind::Pattern);

// What a Delta rate that stayed bounded but ended worse than zero weights does: the rate, the first
// P where it did with the memory's sizes, and the bound B of those patterns.
QString CirclingText(double rate, int patterns, int inputs, int outputs, double bound, const QLocale& locale,
                     mnemra::UpdateKind update = mnemra::UpdateKind::Pattern);

// The eigenvalues of X^T X with both rate bounds of the Delta rule, as the editor states them.
QString SpectrumText(const text::SpectrumFigures& figures, const QLocale& locale);

} // namespace shell

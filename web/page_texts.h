// The texts only the web page shows (web/src/), marked here so that lupdate keeps them in the
// translation tables, which the page's build reads. No program includes this file.
#pragma once

#include <QtGlobal>

namespace web {

[[maybe_unused]] inline const char* const PageTexts[] = {
    //: the label of the page's choice of language
    QT_TRANSLATE_NOOP("WebPage", "Language"),
    //: the button that opens a training file from the student's disk
    QT_TRANSLATE_NOOP("WebPage", "Open A Training File..."),
    //: beside the button: a file dragged from the desktop onto the training file's part of the page
    QT_TRANSLATE_NOOP("WebPage", "Or drop a training file (.net) onto this box."),
    //: the accessible name of a value of the cue on the exploring part: %1 its input unit, %2 its
    //: value; a click changes it
    QT_TRANSLATE_NOOP("WebPage", "Input unit %1 of the cue: %2"),
    //: after a cue value's name, in brackets: a click has negated it
    QT_TRANSLATE_NOOP("WebPage", "negated by a click"),
    //: after a cue value's name, in brackets: a click has set it to 0
    QT_TRANSLATE_NOOP("WebPage", "set to 0 by a click"),
    //: the button that writes the page's state (problem, settings, open section) into the address and copies
    //: it
    QT_TRANSLATE_NOOP("WebPage", "Copy Link"),
    //: after Copy Link, when the browser let the page write to the clipboard
    QT_TRANSLATE_NOOP("WebPage", "The link to this page's state is on the clipboard and in the address bar."),
    //: after Copy Link, when the browser did not let the page write to the clipboard
    QT_TRANSLATE_NOOP("WebPage", "The link to this page's state is in the address bar: copy it from there."),
    //: the page was opened from a link with parts it cannot use; %1 lists them as the address has them
    //: (name=value, separated by commas)
    QT_TRANSLATE_NOOP("WebPage", "Part of the address was ignored: %1."),
    //: the button that saves the kept runs and this one in one CSV file (columns run, label, epoch, sse)
    QT_TRANSLATE_NOOP("WebPage", "Save Every Run..."),
    //: a request to the page's engine (in the browser's background worker) failed with no failure of the
    //: memory's own; %1 is the reason as the browser or the engine gave it
    QT_TRANSLATE_NOOP("WebPage", "The page's engine could not answer: %1"),
    //: beside the button that opens a test file: a file dragged from the desktop onto the probe's part of the
    //: page
    QT_TRANSLATE_NOOP("WebPage", "Or drop a test file (.net) onto this box."),
    //: the button that saves every test pattern's recall in one CSV file (columns pattern, sse, cosine,
    //: recalled_as)
    QT_TRANSLATE_NOOP("WebPage", "Save The Test File's Recall..."),
    //: the button that saves, after each file trained in turn, the SSE of the final weights on every file
    //: (columns stage, trained_file, tested_file, sse)
    QT_TRANSLATE_NOOP("WebPage", "Save The SSE After Every Stage..."),
    //: read out with the SSE chart when it has the keyboard's focus: the keys that move its cursor from
    //: printout to printout, whose epoch and SSE the line under the chart then says
    QT_TRANSLATE_NOOP(
        "WebPage",
        "The arrow keys, Home, End, Page Up and Page Down move along the printouts; the line under "
        "the chart names the one reached."),
    //: the capacity run's hint on the page, under its boxes: how a run stores and where the random pools
    //: come from
    QT_TRANSLATE_NOOP("WebPage",
                      "For P = 1 to the largest, a fresh memory stores the first P patterns: once by one "
                      "Hebb epoch, once by the Delta rule at the rate for at most the epochs given. "
                      "Generated pools are random \u00b1"
                      "1 patterns of the units given, one pool a "
                      "trial, drawn from the seed."),
    //: said on the page when a training file is opened, dropped or handed over by the problem editor while
    //: a run goes on
    QT_TRANSLATE_NOOP("WebPage", "A run is under way: stop it before you load another problem."),
    //: the SSE chart's note under its legend of kept runs after Train On Another File, Keeping The Weights,
    //: in place of the note that every run starts from zero weights
    QT_TRANSLATE_NOOP("WebPage",
                      "This run went on from the weights another file left, not from zero weights as a new "
                      "network does."),
    //: the generalisation curve's part of the page: its heading
    QT_TRANSLATE_NOOP("WebPage", "How Noisy Exemplars Teach Their Prototypes"),
    //: the generalisation curve: the box of the numbers of exemplars per prototype, one point of the curve
    //: each (2,4,8 or FIRST:LAST:STEP)
    QT_TRANSLATE_NOOP("WebPage", "Exemplars Per Prototype:"),
    //: the generalisation curve: the box of the fresh exemplars of each prototype, never trained on
    QT_TRANSLATE_NOOP("WebPage", "Fresh Exemplars:"),
    //: the generalisation curve's hint under its boxes
    QT_TRANSLATE_NOOP("WebPage",
                      "Each trial draws prototypes from the seed and, for each number of exemplars per "
                      "prototype, noisy exemplars of them (each input value negated at the noise's chance). "
                      "A fresh memory trains on the exemplars by one Hebb epoch, by the Delta rule at the "
                      "rate for the epochs given, and as the least-squares memory, and answers the "
                      "prototypes it never saw. Exemplars per prototype: 2,4,8 or a range FIRST:LAST:STEP."),
    //: the generalisation curve: the button's description
    QT_TRANSLATE_NOOP("WebPage", "Measure how well the memory answers the prototypes"),
    //: the generalisation curve: what the chart's place says before a curve
    QT_TRANSLATE_NOOP("WebPage",
                      "Measure draws here the mean cosine of the prototypes against the exemplars per "
                      "prototype, for the Hebb rule, the Delta rule and the least-squares memory."),
    //: the generalisation curve's chart: its title
    QT_TRANSLATE_NOOP("WebPage", "Mean Cosine Of The Prototypes Against The Exemplars Per Prototype"),
    //: the generalisation curve's chart: the horizontal axis
    QT_TRANSLATE_NOOP("WebPage", "Exemplars per prototype"),
    //: the generalisation curve's chart: the vertical axis
    QT_TRANSLATE_NOOP("WebPage", "Mean cosine of the prototypes"),
    //: the generalisation curve's chart: the legend's entry of the Hebb rule
    QT_TRANSLATE_NOOP("WebPage", "Hebb rule"),
    //: the generalisation curve's chart: the legend's entry of the Delta rule
    QT_TRANSLATE_NOOP("WebPage", "Delta rule"),
    //: the generalisation curve's chart: the legend's entry of the least-squares memory W = D X+
    QT_TRANSLATE_NOOP("WebPage", "Least-squares memory"),
    //: the generalisation curve's progress while it runs
    QT_TRANSLATE_NOOP("WebPage", "Training on the exemplars, trial by trial..."),
    //: the generalisation curve's Save Data button: its description
    QT_TRANSLATE_NOOP("WebPage", "Save the generalisation curve's data"),
    //: the generalisation curve: the box of the numbers of exemplars per prototype holds no such list
    QT_TRANSLATE_NOOP(
        "WebPage",
        "The exemplars per prototype are a list of whole numbers such as 2,4,8 or a range FIRST:LAST:STEP."),
    //: the generalisation curve: the Delta rule overflowed at a count; %1 is the count of exemplars per
    //: prototype, %2 the rate, %3 the rate bound 2 / max ||x||^2 of those patterns
    QT_TRANSLATE_NOOP("WebPage", "The Delta rule diverged at %1 exemplars per prototype: its rate %2 is "
                                 "above what those patterns bear (bound B = %3)."),
    //: the generalisation curve could not be measured; %1 is the reason
    QT_TRANSLATE_NOOP("WebPage", "The generalisation curve could not be measured: %1."),
};

} // namespace web

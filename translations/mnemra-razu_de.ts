<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Batch</name>
    <message>
        <source>--lang needs a language code, such as de or fr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be saved: the picture could not be drawn; none of its outputs was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings were refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none of its outputs was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of its %2 outputs were written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be saved: %2; %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, total SSE %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 epochs, total SSE %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 of the output %2 does not exist; create it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output %1 cannot be saved: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output %1 is the training file %2; give the output another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The outputs %1 and %2 are one file; give them different names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output %1 of %2 and the output %3 of %4 are one file; give the training files different names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--capacity is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--capacity goes with --batch, --inputs, --outputs, --max-patterns, --trials, --seed, --rate, --max-epochs, --min-sse and --capacity-csv only, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--capacity-chart is not there yet; write the curve with --capacity-csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a number of at least 0, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--capacity needs the pool: --batch FILE.net, or --inputs and --outputs for random +-1 patterns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random pools need both --inputs and --outputs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--trials goes with random pools: a training file&apos;s patterns are one pool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--capacity needs --max-patterns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--capacity needs --capacity-csv to write its curve to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capacity run is too large for the memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve could not be saved as %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 pattern counts, hebb and delta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--run goes with --compare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--compare needs at least one --run RULE:RATE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--compare takes at most %1 runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --compare each --run gives the rule and the rate, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not go with --compare.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: mnemra-razu
       mnemra-razu --batch FILE.net... [--rule hebb|delta] [--rate R] [--max-epochs N]
                   [--min-sse S] [--print K] [--report OUT.txt] [--sections LIST]
                   [--sse-csv OUT.csv] [--chart OUT.png|OUT.svg]
                   [--sweep flip|zero|noise|lesion|lesion-smallest|weight-noise
                    [--levels FIRST:LAST:STEP] [--trials T] [--seed S] --sweep-csv OUT.csv
                    [--sweep-chart OUT.png|OUT.svg]]
       mnemra-razu --batch FILE.net... --compare --run RULE:RATE [--run RULE:RATE]...
                   [--max-epochs N] [--min-sse S] [--print K] [--sse-csv OUT.csv]
                   [--chart OUT.png|OUT.svg]
       mnemra-razu --generate onehot|hadamard|random|overlap:F --inputs N --outputs M
                   --patterns P [--seed S] [--auto] --out FILE.net
       mnemra-razu --capacity [--batch FILE.net | --inputs N --outputs M] --max-patterns PMAX
                   [--trials T] [--seed S] [--rate R] [--max-epochs E] [--min-sse S]
                   --capacity-csv OUT.csv
       mnemra-razu --help | --version
Each of them also takes --lang CODE.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mnemra Razu: watch a distributed associative memory learn.

Without arguments the program starts on its start screen.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
--batch trains each training file from zero weights without any window, with the
training screen&apos;s defaults unless told otherwise, and writes what the screens would:
  --rule hebb|delta   learning rule (default %1)
  --rate R            learning rate (default %2)
  --max-epochs N      end after N epochs (default %3; 0: no maximum, needs --min-sse)
  --min-sse S         also end once the total SSE falls below S
  --print K           a printout and an SSE history point every K epochs (default %4)
  --report OUT.txt    the results report, as the report screen saves it
  --sections LIST     the report&apos;s sections, named as the report screen&apos;s boxes:
                      %6 (or all), joined by commas
                      (default %5); the digits 0 to 6
                      for the same sections in that order are read too
  --sse-csv OUT.csv   the SSE history: epoch,sse
  --chart OUT.png     the SSE chart as the chart screen draws it (PNG or SVG)
After training, a degradation sweep of the trained memory (on a copy):
  --sweep KIND        the damage: flip, zero or noise of each cue, or lesion,
                      lesion-smallest or weight-noise of the connections
  --levels F:L:S      the damage levels F, F+S, ... up to L (default 0:1:0.1)
  --trials T          trials a level, every stored pattern in each (default 20)
  --seed S            the random draws&apos; seed, a whole number (default 1)
  --sweep-csv OUT.csv damage,level,mean_cosine,sd_cosine,recalled
  --sweep-chart OUT.png  the curve as the exploring screen draws it (PNG or SVG)
Runs side by side: --compare trains each file once per --run RULE:RATE (hebb:0.1,
delta:0.05, ...; at most 9), every other setting the same, each from zero weights;
--sse-csv then writes run,label,epoch,sse for all of them and --chart draws the
last run&apos;s bars with the others as lines.
--generate writes a problem made from a seed and trains nothing: one-hot or
Hadamard rows (orthogonal), random +-1 values, or random +-1 values whose patterns
have the mean cosine F; the desired outputs are made the same way over M units,
or are the inputs themselves with --auto (then --outputs may be left out).
--capacity stores the first P patterns of a pool in a fresh memory for P = 1..PMAX,
once with one Hebb epoch and once with the Delta rule (rate and stops as above),
presents every stored pattern and writes patterns,rule,mean_cosine,sd_cosine,recalled;
the pool is the file&apos;s patterns, or T (default 20) random +-1 pools of N x M.
Numbers are written with a decimal point. With several training files each output
name gets the file&apos;s base name in front (orthogonal-OUT.txt).

Every output is checked before anything is trained: its folder must exist, and
no output may be a training file or another output. The outputs of one training
file are saved together or not at all.

--lang CODE is the language of the texts (de, fr, en), instead of the system&apos;s
(LANGUAGE, LC_ALL, LC_MESSAGES, LANG); numbers and CSV headers do not change.

Exit status: 0 success; 1 a file did not load or its run failed (nothing written
for it); 2 a usage error, or settings or outputs refused (nothing trained).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Mnemra-Razu developers
Released under the MIT licence: free to use, copy, change and share,
with no warranty. The full text is in the file LICENSE of the sources
(installed as /usr/share/doc/mnemra-razu/copyright by the package).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--batch is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--compare is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--run takes RULE:RATE, hebb or delta and a number, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rule is hebb or delta, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a number, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sections takes %1 or all, joined by commas, or the digits 0 to 6, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sweep is flip, zero, noise, lesion, lesion-smallest or weight-noise, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--levels takes FIRST:LAST:STEP, three numbers, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--trials needs a whole number from 1 to %1, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 writes a .png or a .svg file, not &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options other than --help and --version go with --batch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--batch needs at least one training file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sweep needs --sweep-csv to write its curve to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sweep-csv needs --sweep to say the damage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 goes with --sweep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--auto is given twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--generate goes with --inputs, --outputs, --patterns, --seed, --auto and --out only, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--generate is onehot, hadamard, random or overlap:F (F a number from 0 to 1), not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--out needs a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to %2, not &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--generate needs %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--generate needs --outputs, or --auto for desired output = input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mnemra-razu: The folder %1 of the output %2 does not exist; create it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mnemra-razu: The output %1 cannot be saved: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mnemra-razu: The problem could not be saved as &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 patterns, %3 inputs, %4 outputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 to 18446744073709551615, not &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DistMem</name>
    <message>
        <source>Distributed Memory Setup Page -- Orvane Neural Network Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane Distributed Associative Memory Program 2003 Edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose A Learning Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebb Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delta Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Method(s) For Ending Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End After A Maximum Number Of Training Epochs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End When A Minimum Level Of Error Has Been Reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose The Maximum Number Of Epochs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose The Number Of Epochs Between Printouts Of Training Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose A Learning Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set The Minimum Level Of Error (SSE)  To Stop Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of epochs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epochs between printouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning rate slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum error (SSE) to stop training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum error slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epochs trained</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total SSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change in SSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Epochs: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total SSE: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change in SSE: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Epochs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum number of training epochs must be greater than zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stopping method set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one box for method of ending training must be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning rate cannot be negative</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try closing some applications and retrying.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of the code has encountered an error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It would be helpful if you could report this error to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please include the following error message as well as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>where the error occured and what version of windows you are using:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExamineWeights</name>
    <message>
        <source>Distributed Memory Program -- Examine The Connection Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examine The Connection Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the control to the right to choose a pattern.  Its inputs (I) are drawn left of the weights, its response (A) and desired output (D) below them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print The Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern whose inputs are shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the pattern&apos;s inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Hinton diagram: a square a weight, its size the weight&apos;s magnitude; the arrow keys move from weight to weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight under the pointer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Weights Of Distributed Memory On </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no patterns to present: the training file holds none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a pattern number from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network has no connections yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No learning step has been made yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last learning step changed no weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        positive (filled)       negative (outlined)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last change, largest |change|: %1 (a full square).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest |weight|: %1 (a full square).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cue of pattern %1 (I, largest %2), its response A and desired output D (largest %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last step was for pattern %1: its inputs I (largest %2), its response A and desired output D (largest %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern %1: its inputs I (largest %2), its response A and desired output D (largest %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>positive (filled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>negative (outlined)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each square stands for a block of %1 x %1 connections and shows its largest weight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input %1 to output %2: last change %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input %1 to output %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (the largest |change| of inputs %1 to %2 and outputs %3 to %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (the largest |weight| of inputs %1 to %2 and outputs %3 to %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (the largest |input| of inputs %1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output %1: response %2, desired %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (the largest |response| of outputs %1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (the largest |desired| of outputs %1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output %1: no response (%2), desired %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExploreMemory</name>
    <message>
        <source>Distributed Memory Program -- Explore The Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore The Memory: Recall From Damaged Cues And Damaged Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Damaged Cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a value of the cue (I) to negate it; again to set it to 0; again for the value drawn.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Damaged Copy Of The Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove at random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smallest |weight| first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weight noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>input units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print The Cue And Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Degradation Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lesion-smallest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weight-noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels (first:last:step):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trials:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw The Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a damage, levels and trials, then Draw The Curve: every stored pattern is presented in every trial, to the trained memory as it stands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print The Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern whose input is the cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present the damaged cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of damage to the cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage the cue by flipping values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage the cue by setting values to 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage the cue by adding noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve of flipped cue values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve of cue values set to 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve of noise added to the cue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve of connections removed at random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve of the smallest connections removed first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve of noise added to the weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed of the random draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input units whose connections are removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount of damage to the weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cue, the response, the desired output and the weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value under the cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damage levels, first:last:step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trials a level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degradation curve: mean cosine and fraction recalled against the level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an amount from 0 to 1: the fraction of values to damage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an amount of 0 or more: the noise&apos;s standard deviation as a multiple of the root mean square.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a seed: a whole number from 0 to 18446744073709551615.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cosine(A, D): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pattern SSE: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recalled as no pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recalled as pattern %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>recalled as pattern %1 (!)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No response: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please list input units from 1 to %1, such as 1, 4-6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the levels as first:last:step, such as 0:1:0.1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number of trials from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenting every pattern at every level...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve could not be drawn: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no curve yet: choose a damage and Draw The Curve first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Curve Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve&apos;s data could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Curve Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Damaged Cue Presented To Distributed Memory On </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall From Damaged Cues (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall From A Damaged Memory (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraction of each cue&apos;s values negated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraction of each cue&apos;s values set to 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise added to each cue (sd as a multiple of the cue&apos;s rms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraction of connections removed at random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraction of connections removed, smallest |weight| first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise added to the weights (sd as a multiple of their rms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine and fraction recalled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>± one sd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mean cosine(A, D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fraction recalled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Network1</name>
    <message>
        <source>Orvane Neural Net Code -- Introductory Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane Distributed Associative Memory Program 2003 Edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &quot;Double Clicks&quot; To Choose The File To Train The Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Next Page To Set Training Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training File Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Output Units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Input Units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of Patterns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make A Problem...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit This Problem...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive of the training files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder of the training files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click a file, or press Enter on it, to load it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of output units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of input units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training File Not Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Not Readable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlotSSEdata</name>
    <message>
        <source>Bars: this run (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every run that starts a new network starts from zero weights: the runs differ only by their settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 kept run was dropped: the new problem has other sizes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kept runs were dropped: the new problem has other sizes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graph of SSE as a function of sweeps of training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To work with this graph electronically, use the two save buttons below it.  Save Data... writes the SSE of every point of the graph to a CSV file (columns epoch and sse) that a spreadsheet opens; Save Picture... writes the graph as a PNG or SVG picture that a word processor takes in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print The Graph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit This Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the SSE on a logarithmic scale (powers of ten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep This Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove A Run...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart of the total SSE against training sweeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart keeps %1 runs at the most; remove one first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This run has no SSE history to keep yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The kept run is drawn as a line and named in the legend as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove A Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No run is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of the kept run to remove, as the legend numbers it (1 to %1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no kept run %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save every run on the chart in one file, with the columns run, label, epoch and sse?<byte value="xd"/><byte value="xd"/>Yes: the kept runs and this one.  No: this run alone, with the columns epoch and sse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SSE data could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSE 0 (marked at the bottom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Sum Of Squared Error As A Function Of Training Sweeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweeps Of Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network SSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name must end in .png or .svg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history holds the first %1 printouts; epochs after %2 are not charted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network SSE (logarithmic scale)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProbeNetwork</name>
    <message>
        <source>There is no trained network for %1: train the network on it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distributed Memory Program -- Probe Network Responses To Selected Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examine The Network&apos;s Responses To Individual Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the control to the left to choose a pattern to present to the network.  The results will be added to the text in the textbox below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear The Text In The Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print The Text In The Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern to present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present the pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responses to the patterns presented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The newest pattern comes first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response (A):	</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired  (D):	</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error  (D-A):	</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memory has not been built yet. Train the network, then probe it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern %1 could not be presented: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results Of Testing Distributed Memory On </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing the text in the window...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProblemEditor</name>
    <message>
        <source>Distributed Memory Program -- Make A Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make A Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Units:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-Hot (Orthogonal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hadamard Rows (Orthogonal +-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random +-1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random +-1 With Mean Overlap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired Output = Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output = Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosines Of The Inputs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Problem...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Train This Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of input units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of output units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns of the pattern grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values of the chosen pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean overlap between patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seed of the random draws</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosines of the input patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ending the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening another problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem has changes that are not saved. Save them before %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make A Problem: %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem is too large to work out its rank here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank R = %1 of P = %2 patterns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Here R = %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Every input is zero, so no rate overshoots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers of units and patterns must be whole numbers from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem is too large for the memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired output = input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save The Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training files (*.net)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem could not be saved as %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inputs are orthogonal: the Hebb rule recalls every pattern exactly (at the right rate).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inputs are linearly independent (rank R = P): the Delta rule can recall every pattern exactly; the Hebb rule leaves crosstalk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The inputs are linearly dependent (rank R &lt; P): no linear memory recalls every pattern exactly; expect the SSE to stop above zero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the Delta rule, rates above R = 2 / max ||x||^2 overshoot on the pattern with the largest input.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Save The File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the report of %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distributed Associative Memory Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results Of Training With File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Of Analysis: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Of Analysis: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning rule: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learning rate: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training completed after </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> epochs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Responses To Each Input Pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After training, sum of squared error was: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Response Errors To Each Input Pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection weights from input units (rows) to output units (columns):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INP </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The set of input patterns was:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The set of desired outputs was:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network SSE as a function of sweeps of training was:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network SSE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveResults</name>
    <message>
        <source>Save Results To A Text File -- Orvane Neural Network Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvane Distributed Associative Memory Program 2003 Edition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose The Name Of The File To Be Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose The Properties To Save In The File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create A New Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create A New Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Of File To Be Saved:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Information (Training info etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Responses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network SSE As A Function Of Sweeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save The File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive of the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder of the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a file to save the report under its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory Not Readable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter name of file to save:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter name of directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the directory %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid directory name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A directory of that name exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file of that name exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already exists -- overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-existing Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>: scroll sideways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: scroll up and down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a special file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A directory of that name exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is %1, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It leads to %1, which is %2, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is the same file as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was replaced while the report was written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mnemra Razu: watch a distributed associative memory learn. Free for teaching.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is chosen as the default printer, so nothing was printed.<byte value="xd"/>Make one of the installed printers the default and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed, so nothing was printed.<byte value="xd"/>Install a printer (or make one the default) and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job, so nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print job failed, so nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the screen sideways</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll the screen up and down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TestDAM</name>
    <message>
        <source>No method for continuing has been selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing The Distributed Associative Memory -- Orvane Neural Network Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose A Method For Examining Network Performance By Double-Clicking One Of The List Items Below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose A Method For Continuing Training By Double-Clicking One Of The List Items Below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ways of examining the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click an item, or press Enter on it, to open it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ways of continuing training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click an item, or press Enter on it, to choose it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe Network Responses To Selected Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Summary As A Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot SSE By Sweeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examine The Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore The Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Weights And Train Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Current Weights And Continue Training</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Train A New Network On A New Problem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::CosineMap</name>
    <message>
        <source>Patterns %1 and %2: cosine %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::PatternGrid</name>
    <message>
        <source>The problem has no patterns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns of more than %1 units a side are made with the generators.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Of Pattern %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired Output Of Pattern %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desired output %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>problems::ProblemDocument</name>
    <message>
        <source>Set a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove a pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate a pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move a pattern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

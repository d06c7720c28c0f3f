<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Batch</name>
    <message>
        <source>The training file %1 is given twice; give it once.</source>
        <translation>Die Trainingsdatei %1 ist zweimal angegeben; geben Sie sie nur einmal an.</translation>
    </message>
    <message>
        <source>%1 and %2 are one training file; give it once.</source>
        <translation>%1 und %2 sind ein und dieselbe Trainingsdatei; geben Sie sie nur einmal an.</translation>
    </message>
    <message>
        <source>--lang needs a language code, such as de or fr.</source>
        <translation>--lang braucht einen Sprachcode, etwa de oder fr.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>%1 could not be saved: the picture could not be drawn; none of its outputs was written.</source>
        <translation>%1 konnte nicht gespeichert werden: Das Bild konnte nicht gezeichnet werden; keine seiner Ausgabedateien wurde geschrieben.</translation>
    </message>
    <message>
        <source>The settings were refused.</source>
        <translation>Die Einstellungen wurden abgelehnt.</translation>
    </message>
    <message>
        <source>none of its outputs was written</source>
        <translation>keine seiner Ausgabedateien wurde geschrieben</translation>
    </message>
    <message>
        <source>%1 of its %2 outputs were written</source>
        <translation>%1 seiner %2 Ausgabedateien wurden geschrieben</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2; %3.</source>
        <translation>%1 konnte nicht gespeichert werden: %2; %3.</translation>
    </message>
    <message>
        <source>%1: %2, total SSE %3
</source>
        <translation>%1: %2, SSE gesamt %3
</translation>
    </message>
    <message>
        <source>%1: %2 epochs, total SSE %3
</source>
        <translation>%1: %2 Epochen, SSE gesamt %3
</translation>
    </message>
    <message>
        <source>The folder %1 of the output %2 does not exist; create it first.</source>
        <translation>Der Ordner %1 der Ausgabedatei %2 existiert nicht; legen Sie ihn zuerst an.</translation>
    </message>
    <message>
        <source>The output %1 cannot be saved: %2.</source>
        <translation>Die Ausgabedatei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The output %1 is the training file %2; give the output another name.</source>
        <translation>Die Ausgabedatei %1 ist die Trainingsdatei %2; geben Sie der Ausgabedatei einen anderen Namen.</translation>
    </message>
    <message>
        <source>The outputs %1 and %2 are one file; give them different names.</source>
        <translation>Die Ausgabedateien %1 und %2 sind ein und dieselbe Datei; geben Sie ihnen verschiedene Namen.</translation>
    </message>
    <message>
        <source>The output %1 of %2 and the output %3 of %4 are one file; give the training files different names.</source>
        <translation>Die Ausgabedatei %1 von %2 und die Ausgabedatei %3 von %4 sind ein und dieselbe Datei; geben Sie den Trainingsdateien verschiedene Namen.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Unerwartetes Argument &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>%1 needs a file name.</source>
        <translation>%1 braucht einen Dateinamen.</translation>
    </message>
    <message>
        <source>%1 needs a number of at least 0, not &quot;%2&quot;.</source>
        <translation>%1 braucht eine Zahl von mindestens 0, nicht &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>%1 braucht eine ganze Zahl von %2 bis %3, nicht &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>--capacity needs the pool: --batch FILE.net, or --inputs and --outputs for random +-1 patterns.</source>
        <translation>--capacity braucht den Vorrat: --batch FILE.net, oder --inputs und --outputs für zufällige +-1-Muster.</translation>
    </message>
    <message>
        <source>Random pools need both --inputs and --outputs.</source>
        <translation>Zufällige Vorräte brauchen sowohl --inputs als auch --outputs.</translation>
    </message>
    <message>
        <source>--trials goes with random pools: a training file&apos;s patterns are one pool.</source>
        <translation>--trials gehört zu zufälligen Vorräten: Die Muster einer Trainingsdatei sind ein einziger Vorrat.</translation>
    </message>
    <message>
        <source>--capacity needs --max-patterns.</source>
        <translation>--capacity braucht --max-patterns.</translation>
    </message>
    <message>
        <source>--capacity needs --capacity-csv to write its curve to.</source>
        <translation>--capacity braucht --capacity-csv, um seine Kurve dorthin zu schreiben.</translation>
    </message>
    <message>
        <source>The capacity run is too large for the memory.</source>
        <translation>Der Kapazitätslauf ist zu groß für den Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>%1: %2 pattern counts, hebb and delta</source>
        <translation>%1: %2 Musteranzahlen, hebb und delta</translation>
    </message>
    <message>
        <source>--run goes with --compare.</source>
        <translation>--run gehört zu --compare.</translation>
    </message>
    <message>
        <source>--compare needs at least one --run RULE:RATE.</source>
        <translation>--compare braucht mindestens ein --run RULE:RATE.</translation>
    </message>
    <message>
        <source>--compare takes at most %1 runs.</source>
        <translation>--compare nimmt höchstens %1 Läufe.</translation>
    </message>
    <message>
        <source>With --compare each --run gives the rule and the rate, not %1.</source>
        <translation>Mit --compare gibt jedes --run die Regel und die Rate an, nicht %1.</translation>
    </message>
    <message>
        <source>%1 does not go with --compare.</source>
        <translation>%1 passt nicht zu --compare.</translation>
    </message>
    <message>
        <source>Mnemra Razu: watch a distributed associative memory learn.

Without arguments the program starts on its start screen.

</source>
        <translation>Mnemra Razu: Sehen Sie einem verteilten Assoziativspeicher beim Lernen zu.

Ohne Argumente startet das Programm mit seinem Startbildschirm.

</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Mnemra-Razu developers
Released under the MIT licence: free to use, copy, change and share,
with no warranty. The full text is in the file LICENSE of the sources
(installed as /usr/share/doc/mnemra-razu/copyright by the package).
</source>
        <translation>Copyright (c) 2026 The Mnemra-Razu developers
Veröffentlicht unter der MIT-Lizenz: frei zu benutzen, zu kopieren, zu ändern und
weiterzugeben, ohne Gewährleistung. Der vollständige Text steht in der Datei LICENSE
der Quellen (vom Paket als /usr/share/doc/mnemra-razu/copyright installiert).
</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Unbekannte Option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--rule is hebb or delta, not &quot;%1&quot;.</source>
        <translation>--rule ist hebb oder delta, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 needs a number, not &quot;%2&quot;.</source>
        <translation>%1 braucht eine Zahl, nicht &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--sections takes %1 or all, joined by commas, or the digits 0 to 6, not &quot;%2&quot;.</source>
        <translation>--sections nimmt %1 oder all, durch Kommas verbunden, oder die Ziffern 0 bis 6, nicht &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--sweep is flip, zero, noise, lesion, lesion-smallest or weight-noise, not &quot;%1&quot;.</source>
        <translation>--sweep ist flip, zero, noise, lesion, lesion-smallest oder weight-noise, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--levels takes FIRST:LAST:STEP, three numbers, not &quot;%1&quot;.</source>
        <translation>--levels nimmt FIRST:LAST:STEP, drei Zahlen, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 writes a .png or a .svg file, not &quot;%2&quot;.</source>
        <translation>%1 schreibt eine .png- oder eine .svg-Datei, nicht &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Options other than --help and --version go with --batch.</source>
        <translation>Andere Optionen als --help und --version gehören zu --batch.</translation>
    </message>
    <message>
        <source>--batch needs at least one training file.</source>
        <translation>--batch braucht mindestens eine Trainingsdatei.</translation>
    </message>
    <message>
        <source>--sweep needs --sweep-csv to write its curve to.</source>
        <translation>--sweep braucht --sweep-csv, um seine Kurve dorthin zu schreiben.</translation>
    </message>
    <message>
        <source>--sweep-csv needs --sweep to say the damage.</source>
        <translation>--sweep-csv braucht --sweep, um die Schädigung anzugeben.</translation>
    </message>
    <message>
        <source>%1 goes with --sweep.</source>
        <translation>%1 gehört zu --sweep.</translation>
    </message>
    <message>
        <source>--generate needs %1.</source>
        <translation>--generate braucht %1.</translation>
    </message>
    <message>
        <source>--generate needs --outputs, or --auto for desired output = input.</source>
        <translation>--generate braucht --outputs, oder --auto für Soll-Ausgabe = Eingabe.</translation>
    </message>
    <message>
        <source>mnemra-razu: The problem could not be saved as &quot;%1&quot;: %2.</source>
        <translation>mnemra-razu: Das Problem konnte nicht als &quot;%1&quot; gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 to 18446744073709551615, not &quot;%1&quot;.</source>
        <translation>--seed braucht eine ganze Zahl von 0 bis 18446744073709551615, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--capacity-chart writes a .png or a .svg file, not &quot;%1&quot;.</source>
        <translation>--capacity-chart schreibt eine .png- oder eine .svg-Datei, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--capacity-csv and --capacity-chart name one file, %1; give them two names.</source>
        <translation>--capacity-csv und --capacity-chart nennen dieselbe Datei, %1; geben Sie ihnen zwei Namen.</translation>
    </message>
    <message>
        <source>%1 could not be saved: the picture could not be drawn; none of the outputs was written.</source>
        <translation>%1 konnte nicht gespeichert werden: Das Bild konnte nicht gezeichnet werden; keine der Ausgabedateien wurde geschrieben.</translation>
    </message>
    <message>
        <source>none of the outputs was written</source>
        <translation>keine der Ausgabedateien wurde geschrieben</translation>
    </message>
    <message>
        <source>%1 of the %2 outputs were written</source>
        <translation>%1 der %2 Ausgabedateien wurden geschrieben</translation>
    </message>
    <message>
        <source>The curve could not be saved as %1: %2; %3.</source>
        <translation>Die Kurve konnte nicht als %1 gespeichert werden: %2; %3.</translation>
    </message>
    <message>
        <source>stage %1 (%2): %3</source>
        <translation>Stufe %1 (%2): %3</translation>
    </message>
    <message>
        <source>--test needs --test-csv to write its recalls to.</source>
        <translation>--test braucht --test-csv, um seine Abrufe zu schreiben.</translation>
    </message>
    <message>
        <source>--test-csv needs --test to name the test file.</source>
        <translation>--test-csv braucht --test, das die Testdatei nennt.</translation>
    </message>
    <message>
        <source>--then-csv goes with --then.</source>
        <translation>--then-csv gehört zu --then.</translation>
    </message>
    <message>
        <source>--generate goes with --inputs, --outputs, --patterns, --seed, --auto, --coding, --prototypes, --per-prototype, --noise, --prototypes-out and --out only, not &quot;%1&quot;.</source>
        <translation>--generate gehört nur mit --inputs, --outputs, --patterns, --seed, --auto, --coding, --prototypes, --per-prototype, --noise, --prototypes-out und --out zusammen, nicht mit &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--generate is onehot, hadamard, random, overlap:F (F a number from 0 to 1) or exemplars, not &quot;%1&quot;.</source>
        <translation>--generate ist onehot, hadamard, random, overlap:F (F eine Zahl von 0 bis 1) oder exemplars, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--coding is 01 or pm1, not &quot;%1&quot;.</source>
        <translation>--coding ist 01 oder pm1, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--generate exemplars makes --prototypes times --per-prototype patterns: leave out --patterns.</source>
        <translation>--generate exemplars erzeugt --prototypes mal --per-prototype Muster: --patterns weglassen.</translation>
    </message>
    <message>
        <source>%1 goes with --generate exemplars.</source>
        <translation>%1 gehört zu --generate exemplars.</translation>
    </message>
    <message>
        <source>Out of memory error: this would hold about %1 MB at once and this machine has %2 MB; reduce %3.</source>
        <translation>Fehler wegen Speichermangels: Dies bräuchte auf einmal etwa %1 MB, und dieser Rechner hat %2 MB; verkleinern Sie %3.</translation>
    </message>
    <message>
        <source>--lang is en, de or fr, not &quot;%1&quot;.</source>
        <translation>--lang ist en, de oder fr, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>MNEMRA_THREADS is a whole number from 1 to %1, not &quot;%2&quot;.</source>
        <translation>MNEMRA_THREADS ist eine ganze Zahl von 1 bis %1, nicht &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>There is no display to show the screens on (DISPLAY is not set); --batch, --generate and --capacity need none.</source>
        <translation>Es gibt keine Anzeige, auf der die Bildschirme erscheinen könnten (DISPLAY ist nicht gesetzt); --batch, --generate und --capacity brauchen keine.</translation>
    </message>
    <message>
        <source>The training file has no patterns: a sweep measures how many are recalled.</source>
        <translation>Die Trainingsdatei hat keine Muster: Eine Schädigungsreihe misst, wie viele abgerufen werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the option -%2 with one hyphen; write -%2, or ./%1 for a file of that name.</source>
        <translation>&quot;%1&quot; ist die Option -%2 mit einem Bindestrich; schreiben Sie -%2, oder ./%1 für eine Datei dieses Namens.</translation>
    </message>
    <message>
        <source>Out of memory error: this would hold about %1 MB at once and the address-space limit of this process (ulimit -v) leaves %2 MB; reduce %3, or raise the limit.</source>
        <translation>Fehler wegen Speichermangels: Dies bräuchte auf einmal etwa %1 MB, und die Adressraumgrenze dieses Prozesses (ulimit -v) lässt %2 MB; verkleinern Sie %3 oder heben Sie die Grenze an.</translation>
    </message>
    <message>
        <source>Out of memory error: this would hold about %1 MB at once and the data limit of this process (ulimit -d) leaves %2 MB; reduce %3, or raise the limit.</source>
        <translation>Fehler wegen Speichermangels: Dies bräuchte auf einmal etwa %1 MB, und die Datengrenze dieses Prozesses (ulimit -d) lässt %2 MB; verkleinern Sie %3 oder heben Sie die Grenze an.</translation>
    </message>
    <message>
        <source>The standard output could not be written: %1.</source>
        <translation>Die Standardausgabe konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>%1 writes a file, not the standard output; give it a file name.</source>
        <translation>%1 schreibt eine Datei, nicht die Standardausgabe; geben Sie einen Dateinamen an.</translation>
    </message>
    <message>
        <source>%1 takes no value, not &quot;%2&quot;.</source>
        <translation>%1 nimmt keinen Wert, nicht &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 needs a value, not the option %2 (write %1=%2 if that is the value).</source>
        <translation>%1 braucht einen Wert, nicht die Option %2 (schreiben Sie %1=%2, wenn das der Wert ist).</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 von %2 erledigt</translation>
    </message>
    <message>
        <source>the units and patterns of the training file</source>
        <translation>die Einheiten und Muster der Trainingsdatei</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message>
        <source>%1 pattern</source>
        <translation>%1 Muster</translation>
    </message>
    <message>
        <source>%1 patterns</source>
        <translation>%1 Muster</translation>
    </message>
    <message>
        <source>%1 input</source>
        <translation>%1 Eingabe</translation>
    </message>
    <message>
        <source>%1 inputs</source>
        <translation>%1 Eingaben</translation>
    </message>
    <message>
        <source>%1 output</source>
        <translation>%1 Ausgabe</translation>
    </message>
    <message>
        <source>%1 outputs</source>
        <translation>%1 Ausgaben</translation>
    </message>
    <message>
        <source>
The theory beside the trained memory (the outputs not with --compare):
  --update pattern|epoch  pattern by pattern (default, the training screen&apos;s), or
                      whole epochs: every pattern&apos;s change from the same weights, summed
  --least-squares OUT.txt  the least-squares memory W = D X+: rank, least SSE, the
                      trained weights&apos; distance to it, eigenvalues, both rate bounds
  --least-squares-csv OUT.csv  its weights: output,input,weight
  --least-squares-responses OUT.csv  pattern,output,desired,response
  --least-squares-sweep-csv OUT.csv  --sweep&apos;s curve on the least-squares weights
  --eigenvalues-csv OUT.csv  index,eigenvalue: the eigenvalues of X^T X, largest first
  --predicted-csv OUT.csv  epoch,sse,predicted_sse: the SSE history of a whole-epoch
                      Delta run beside the SSE its eigenvalues predict
</source>
        <translation>
Die Theorie neben dem trainierten Speicher (die Ausgaben nicht mit --compare):
  --update pattern|epoch  Muster für Muster (Vorgabe, wie im Trainingsfenster) oder
                      ganze Epochen: die Änderung jedes Musters von denselben Gewichten, summiert
  --least-squares OUT.txt  der Kleinste-Quadrate-Speicher W = D X+: Rang, kleinste SSE,
                      Abstand der trainierten Gewichte, Eigenwerte, beide Grenzen der Lernrate
  --least-squares-csv OUT.csv  seine Gewichte: output,input,weight
  --least-squares-responses OUT.csv  pattern,output,desired,response
  --least-squares-sweep-csv OUT.csv  die Kurve von --sweep auf den Kleinste-Quadrate-Gewichten
  --eigenvalues-csv OUT.csv  index,eigenvalue: die Eigenwerte von X^T X, der größte zuerst
  --predicted-csv OUT.csv  epoch,sse,predicted_sse: der SSE-Verlauf eines Delta-Laufs mit
                      ganzen Epochen neben der SSE, die seine Eigenwerte vorhersagen
</translation>
    </message>
    <message>
        <source>--update is pattern or epoch, not &quot;%1&quot;.</source>
        <translation>--update ist pattern oder epoch, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--capacity goes with --batch, --inputs, --outputs, --max-patterns, --trials, --seed, --rate, --max-epochs, --min-sse, --update, --capacity-csv and --capacity-chart only, not &quot;%1&quot;.</source>
        <translation>--capacity gehört nur mit --batch, --inputs, --outputs, --max-patterns, --trials, --seed, --rate, --max-epochs, --min-sse, --update, --capacity-csv und --capacity-chart zusammen, nicht mit &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Usage: mnemra-razu
       mnemra-razu --batch FILE.net... [--rule hebb|delta] [--rate R] [--max-epochs N]
                   [--min-sse S] [--print K] [--report OUT.txt] [--sections LIST]
                   [--sse-csv OUT.csv] [--chart OUT.png|OUT.svg]
                   [--sweep flip|zero|noise|lesion|lesion-smallest|weight-noise
                    [--levels FIRST:LAST:STEP] [--trials T] [--seed S] --sweep-csv OUT.csv
                    [--sweep-chart OUT.png|OUT.svg]]
                   [--test TEST.net --test-csv OUT.csv]
                   [--then LATER.net [--then LATER.net]... [--then-csv OUT.csv]]
       mnemra-razu --batch FILE.net... --compare --run RULE:RATE [--run RULE:RATE]...
                   [--max-epochs N] [--min-sse S] [--print K] [--sse-csv OUT.csv]
                   [--chart OUT.png|OUT.svg]
       mnemra-razu --generate onehot|hadamard|random|overlap:F --inputs N --outputs M
                   --patterns P [--seed S] [--auto] [--coding 01|pm1] --out FILE.net
       mnemra-razu --generate exemplars --inputs N --outputs M --prototypes K
                   --per-prototype E --noise F [--seed S] [--auto] [--coding 01|pm1]
                   [--prototypes-out PROTOTYPES.net] --out FILE.net
       mnemra-razu --capacity [--batch FILE.net | --inputs N --outputs M] --max-patterns PMAX
                   [--trials T] [--seed S] [--rate R] [--max-epochs E] [--min-sse S]
                   [--update pattern|epoch] --capacity-csv OUT.csv
                   [--capacity-chart OUT.png|OUT.svg]
       mnemra-razu --generalisation [--inputs N] [--outputs M] [--prototypes K]
                   [--per-prototype E,E,...|FIRST:LAST:STEP] [--noise F] [--coding 01|pm1]
                   [--fresh F] [--rate R] [--epochs E] [--trials T] [--seed S]
                   --generalisation-csv OUT.csv
       mnemra-razu --help | --version
Each of them also takes --lang CODE.
</source>
        <translation>Aufruf: mnemra-razu
        mnemra-razu --batch FILE.net... [--rule hebb|delta] [--rate R] [--max-epochs N]
                    [--min-sse S] [--print K] [--report OUT.txt] [--sections LIST]
                    [--sse-csv OUT.csv] [--chart OUT.png|OUT.svg]
                    [--sweep flip|zero|noise|lesion|lesion-smallest|weight-noise
                     [--levels FIRST:LAST:STEP] [--trials T] [--seed S] --sweep-csv OUT.csv
                     [--sweep-chart OUT.png|OUT.svg]]
                    [--test TEST.net --test-csv OUT.csv]
                    [--then LATER.net [--then LATER.net]... [--then-csv OUT.csv]]
        mnemra-razu --batch FILE.net... --compare --run RULE:RATE [--run RULE:RATE]...
                    [--max-epochs N] [--min-sse S] [--print K] [--sse-csv OUT.csv]
                    [--chart OUT.png|OUT.svg]
        mnemra-razu --generate onehot|hadamard|random|overlap:F --inputs N --outputs M
                    --patterns P [--seed S] [--auto] [--coding 01|pm1] --out FILE.net
        mnemra-razu --generate exemplars --inputs N --outputs M --prototypes K
                    --per-prototype E --noise F [--seed S] [--auto] [--coding 01|pm1]
                    [--prototypes-out PROTOTYPES.net] --out FILE.net
        mnemra-razu --capacity [--batch FILE.net | --inputs N --outputs M] --max-patterns PMAX
                    [--trials T] [--seed S] [--rate R] [--max-epochs E] [--min-sse S]
                    [--update pattern|epoch] --capacity-csv OUT.csv
                    [--capacity-chart OUT.png|OUT.svg]
        mnemra-razu --generalisation [--inputs N] [--outputs M] [--prototypes K]
                    [--per-prototype E,E,...|FIRST:LAST:STEP] [--noise F] [--coding 01|pm1]
                    [--fresh F] [--rate R] [--epochs E] [--trials T] [--seed S]
                    --generalisation-csv OUT.csv
        mnemra-razu --help | --version
Jeder Aufruf nimmt auch --lang CODE.
</translation>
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
With the final weights, on a copy, a test file of the same sizes:
  --test TEST.net     its patterns are recalled, each as the exploring screen would
  --test-csv OUT.csv  pattern,sse,cosine,recalled_as (0: recalled as no pattern)
Files learnt in turn: --then LATER.net (again for more) trains each later file of
the same sizes on from the weights the one before left, with the same settings;
the report, the history and the chart are then of the memory at the end.
  --then-csv OUT.csv  stage,trained_file,tested_file,sse: after every stage (1 is
                      the training file) the SSE of the final weights on every file
Runs side by side: --compare trains each file once per --run RULE:RATE (hebb:0.1,
delta:0.05, ...; at most 9), every other setting the same, each from zero weights;
--sse-csv then writes run,label,epoch,sse for all of them and --chart draws the
last run&apos;s bars with the others as lines. A --run RULE:RATE:epoch (or :pattern)
takes that update whatever --update says; a whole-epoch run&apos;s label says so
(&quot;Delta 0.009 by whole epochs, 100 epochs&quot;).
--generate writes a problem made from a seed and trains nothing: one-hot or
Hadamard rows (orthogonal), random +-1 values, or random +-1 values whose patterns
have the mean cosine F; the desired outputs are made the same way over M units,
or are the inputs themselves with --auto (then --outputs may be left out).
exemplars draws K random +-1 prototypes and E noisy exemplars of each, each value
negated with chance F, with its prototype&apos;s desired output; --prototypes-out
writes the prototypes as a test file. --coding 01 writes every -1 as 0, pm1
every 0 as -1, from the same draws.
--capacity stores the first P patterns of a pool in a fresh memory for P = 1..PMAX,
once with one Hebb epoch and once with the Delta rule (rate and stops as above),
presents every stored pattern and writes patterns,rule,mean_cosine,sd_cosine,recalled;
the pool is the file&apos;s patterns, or T (default 20) random +-1 pools of N x M.
  --update epoch      both rules by whole epochs (see below); a divergence is then
                      judged against the whole-epoch bound 2 / the largest eigenvalue
  --capacity-chart OUT.png  both rules&apos; curves against P with the Hebb rule&apos;s
                      average for random +-1 patterns dashed (PNG or SVG)
--generalisation trains a fresh memory on E noisy exemplars of each of K prototypes
(as --generate exemplars makes them; default N 40, M 4, K 4, noise 0.3) for each E of
--per-prototype (default 2,4,6,8,10,12,16,20,24,32) with one Hebb epoch, with --epochs
Delta epochs (default 100) at --rate (default 0.01), and as the least-squares memory,
then presents the prototypes and F (default 10) fresh exemplars of each, over T
trials (default 20), and writes per_prototype,patterns,rule,prototype_mean,
prototype_sd,fresh_mean,fresh_sd (the mean and standard deviation over the trials).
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
        <translation>
--batch trainiert jede Trainingsdatei ab Nullgewichten ohne jedes Fenster, mit den
Vorgaben des Trainingsbildschirms, wenn nicht anders angegeben, und schreibt, was die
Bildschirme schreiben würden:
  --rule hebb|delta   Lernregel (Vorgabe %1)
  --rate R            Lernrate (Vorgabe %2)
  --max-epochs N      Ende nach N Epochen (Vorgabe %3; 0: kein Maximum,
                      braucht --min-sse)
  --min-sse S         außerdem Ende, sobald die gesamte SSE unter S fällt
  --print K           alle K Epochen ein Zwischenstand und ein Punkt des
                      SSE-Verlaufs (Vorgabe %4)
  --report OUT.txt    der Ergebnisbericht, wie ihn der Berichtsbildschirm speichert
  --sections LIST     die Abschnitte des Berichts, benannt wie die Kästchen des
                      Berichtsbildschirms: %6 (oder all), durch Kommas
                      verbunden (Vorgabe %5); auch die Ziffern 0 bis 6 für
                      dieselben Abschnitte in dieser Reihenfolge werden gelesen
  --sse-csv OUT.csv   der SSE-Verlauf: epoch,sse
  --chart OUT.png     das SSE-Diagramm wie im Diagrammbildschirm (PNG oder SVG)
Nach dem Training eine Schädigungsreihe des trainierten Speichers (an einer Kopie):
  --sweep KIND        die Schädigung: flip, zero oder noise jedes Hinweisreizes, oder
                      lesion, lesion-smallest oder weight-noise der Verbindungen
  --levels F:L:S      die Schädigungsstufen F, F+S, ... bis L (Vorgabe 0:1:0.1)
  --trials T          Wiederholungen je Stufe, jedes gespeicherte Muster in jeder
                      (Vorgabe 20)
  --seed S            der Seed (Startwert) der Zufallsziehungen, eine ganze Zahl
                      (Vorgabe 1)
  --sweep-csv OUT.csv damage,level,mean_cosine,sd_cosine,recalled
  --sweep-chart OUT.png  die Kurve wie im Erkundungsbildschirm (PNG oder SVG)
Mit den Endgewichten, an einer Kopie, eine Testdatei derselben Größen:
  --test TEST.net     ihre Muster werden abgerufen, jedes wie im Erkundungsbildschirm
  --test-csv OUT.csv  pattern,sse,cosine,recalled_as (0: als kein Muster abgerufen)
Dateien nacheinander gelernt: --then LATER.net (mehrmals für mehr) trainiert jede
spätere Datei derselben Größen von den Gewichten weiter, die die vorige hinterließ,
mit denselben Einstellungen; Bericht, Verlauf und Diagramm gelten dann dem Speicher
am Ende.
  --then-csv OUT.csv  stage,trained_file,tested_file,sse: nach jeder Stufe (1 ist die
                      Trainingsdatei) die SSE der Endgewichte auf jeder Datei
Läufe nebeneinander: --compare trainiert jede Datei einmal je --run RULE:RATE
(hebb:0.1, delta:0.05, ...; höchstens 9), alle anderen Einstellungen gleich, jeden
ab Nullgewichten; --sse-csv schreibt dann run,label,epoch,sse für alle, und --chart
zeichnet die Balken des letzten Laufs und die anderen als Linien. Ein
--run RULE:RATE:epoch (oder :pattern) nimmt diese Aktualisierung, was auch --update
sagt; die Beschriftung eines Laufs mit ganzen Epochen sagt es
(&quot;Delta 0.009 by whole epochs, 100 epochs&quot;).
--generate schreibt ein aus einem Seed erzeugtes Problem und trainiert nichts:
One-Hot- oder Hadamard-Zeilen (orthogonal), zufällige +-1-Werte oder zufällige
+-1-Werte, deren Muster den mittleren Kosinus F haben; die Soll-Ausgaben werden
ebenso über M Einheiten erzeugt oder sind mit --auto die Eingaben selbst (dann darf
--outputs fehlen).
exemplars zieht K zufällige +-1-Prototypen und je E verrauschte Exemplare, jeder Wert
mit der Wahrscheinlichkeit F negiert, mit der Soll-Ausgabe ihres Prototyps;
--prototypes-out schreibt die Prototypen als Testdatei. --coding 01 schreibt jede -1
als 0, pm1 jede 0 als -1, aus denselben Ziehungen.
--capacity speichert die ersten P Muster eines Vorrats in einem frischen Speicher für
P = 1..PMAX, einmal mit einer Hebb-Epoche und einmal mit der Delta-Regel (Rate und
Ende wie oben), legt jedes gespeicherte Muster an und schreibt
patterns,rule,mean_cosine,sd_cosine,recalled; der Vorrat sind die Muster der Datei
oder T (Vorgabe 20) zufällige +-1-Vorräte von N x M.
  --update epoch      beide Regeln mit ganzen Epochen (siehe unten); eine Divergenz
                      wird dann an der Schranke 2 / größter Eigenwert gemessen
  --capacity-chart OUT.png  die Kurven beider Regeln über P, gestrichelt dazu der
                      Hebb-Mittelwert für zufällige +-1-Muster (PNG oder SVG)
--generalisation trainiert einen frischen Speicher mit E verrauschten Exemplaren von je
K Prototypen (wie --generate exemplars sie erzeugt; Vorgabe N 40, M 4, K 4, Rauschen 0.3)
für jedes E aus --per-prototype (Vorgabe 2,4,6,8,10,12,16,20,24,32): mit einer Hebb-Epoche,
mit --epochs Delta-Epochen (Vorgabe 100) zur Rate --rate (Vorgabe 0.01) und als Speicher
der kleinsten Quadrate; dann legt er die Prototypen und F (Vorgabe 10) frische Exemplare
von jedem an, über T Versuche (Vorgabe 20), und schreibt per_prototype,patterns,rule,
prototype_mean,prototype_sd,fresh_mean,fresh_sd (Mittelwert und Standardabweichung über
die Versuche).
Zahlen werden mit Dezimalpunkt geschrieben. Bei mehreren Trainingsdateien bekommt
jede Ausgabedatei den Basisnamen der Datei vorangestellt (orthogonal-OUT.txt).

Jede Ausgabedatei wird geprüft, bevor irgendetwas trainiert wird: Ihr Ordner muss
existieren, und keine darf eine Trainingsdatei oder eine andere Ausgabedatei sein.
Die Ausgabedateien einer Trainingsdatei werden zusammen gespeichert oder gar nicht.

--lang CODE ist die Sprache der Texte (de, fr, en) anstelle der des Systems
(LANGUAGE, LC_ALL, LC_MESSAGES, LANG); Zahlen und CSV-Kopfzeilen ändern sich nicht.

Exit-Status: 0 Erfolg; 1 eine Datei wurde nicht geladen oder ihr Lauf schlug fehl
(nichts für sie geschrieben); 2 ein Aufruffehler, oder Einstellungen oder
Ausgabedateien abgelehnt (nichts trainiert).
</translation>
    </message>
    <message>
        <source>The generalisation run is too large for the memory.</source>
        <translation>Der Generalisierungslauf ist zu groß für den Speicher.</translation>
    </message>
    <message>
        <source>The Delta rule diverged at %1 exemplars per prototype: the rate %2 is above the bound %3 of those patterns.</source>
        <translation>Die Delta-Regel divergierte bei %1 Exemplaren je Prototyp: Die Rate %2 liegt über der Schranke %3 dieser Muster.</translation>
    </message>
    <message>
        <source>%1: %2 numbers of exemplars per prototype, hebb, delta and least-squares</source>
        <translation>%1: %2 Anzahlen von Exemplaren je Prototyp, hebb, delta und least-squares</translation>
    </message>
    <message>
        <source>--generalisation goes with --inputs, --outputs, --prototypes, --per-prototype, --noise, --coding, --fresh, --rate, --epochs, --trials, --seed and --generalisation-csv only, not &quot;%1&quot;.</source>
        <translation>--generalisation gehört nur mit --inputs, --outputs, --prototypes, --per-prototype, --noise, --coding, --fresh, --rate, --epochs, --trials, --seed und --generalisation-csv zusammen, nicht mit &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--per-prototype is a list of whole numbers such as 2,4,8 or a range FIRST:LAST:STEP, not &quot;%1&quot;.</source>
        <translation>--per-prototype ist eine Liste ganzer Zahlen wie 2,4,8 oder ein Bereich FIRST:LAST:STEP, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--generalisation needs --generalisation-csv to write its curve to.</source>
        <translation>--generalisation braucht --generalisation-csv, um seine Kurve zu schreiben.</translation>
    </message>
    <message>
        <source>--run takes RULE:RATE[:pattern|epoch], hebb or delta and a number, not &quot;%1&quot;.</source>
        <translation>--run nimmt RULE:RATE[:pattern|epoch], hebb oder delta und eine Zahl, nicht &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>DistMem</name>
    <message>
        <source>Distributed Memory Setup Page -- Orvane Neural Network Code</source>
        <translation>Einstellungen des verteilten Speichers -- Orvane Neural Network Code</translation>
    </message>
    <message>
        <source>Orvane Distributed Associative Memory Program 2003 Edition</source>
        <extracomment>label of 464 x 88 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Orvane-Programm Verteilter Assoziativspeicher, Edition 2003</translation>
    </message>
    <message>
        <source>Choose A Learning Rule</source>
        <extracomment>frame title of 200 x 88 pixels, one line: keep within it</extracomment>
        <translation>Lernregel wählen</translation>
    </message>
    <message>
        <source>Hebb Rule</source>
        <extracomment>option of 104 x 33 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Hebb-Regel</translation>
    </message>
    <message>
        <source>Delta Rule</source>
        <extracomment>option of 104 x 33 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Delta-Regel</translation>
    </message>
    <message>
        <source>Choose Method(s) For Ending Training</source>
        <extracomment>frame title of 409 x 88 pixels, one line: keep within it</extracomment>
        <translation>Wann soll das Training enden?</translation>
    </message>
    <message>
        <source>End After A Maximum Number Of Training Epochs</source>
        <extracomment>check box of 385 x 25 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Nach einer Höchstzahl von Trainingsepochen enden</translation>
    </message>
    <message>
        <source>End When A Minimum Level Of Error Has Been Reached</source>
        <extracomment>check box of 385 x 25 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Enden, wenn ein Mindestfehler erreicht ist</translation>
    </message>
    <message>
        <source>Choose The Maximum Number Of Epochs</source>
        <extracomment>label of 337 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Höchstzahl der Epochen wählen</translation>
    </message>
    <message>
        <source>Choose The Number Of Epochs Between Printouts Of Training Information</source>
        <extracomment>label of 489 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Anzahl der Epochen zwischen Zwischenständen des Trainings wählen</translation>
    </message>
    <message>
        <source>Choose A Learning Rate</source>
        <extracomment>label of 233 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Lernrate wählen</translation>
    </message>
    <message>
        <source>Set The Minimum Level Of Error (SSE)  To Stop Training</source>
        <extracomment>label of 377 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Mindestfehler (SSE) für das Trainingsende setzen</translation>
    </message>
    <message>
        <source>Start Training</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Trainieren</translation>
    </message>
    <message>
        <source>Continue Training</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Weiter trainieren</translation>
    </message>
    <message>
        <source>Stop Training</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Test Recall</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Abruf testen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Maximum number of epochs</source>
        <translation>Höchstzahl der Epochen</translation>
    </message>
    <message>
        <source>Epochs between printouts</source>
        <translation>Epochen zwischen Zwischenständen</translation>
    </message>
    <message>
        <source>Learning rate</source>
        <translation>Lernrate</translation>
    </message>
    <message>
        <source>Learning rate slider</source>
        <translation>Schieberegler der Lernrate</translation>
    </message>
    <message>
        <source>Minimum error (SSE) to stop training</source>
        <translation>Mindestfehler (SSE) für das Trainingsende</translation>
    </message>
    <message>
        <source>Minimum error slider</source>
        <translation>Schieberegler des Mindestfehlers</translation>
    </message>
    <message>
        <source>Training file</source>
        <translation>Trainingsdatei</translation>
    </message>
    <message>
        <source>Epochs trained</source>
        <translation>Trainierte Epochen</translation>
    </message>
    <message>
        <source>Total SSE</source>
        <translation>SSE gesamt</translation>
    </message>
    <message>
        <source>Change in SSE</source>
        <translation>SSE-Änderung</translation>
    </message>
    <message>
        <source>Training progress</source>
        <translation>Trainingsfortschritt</translation>
    </message>
    <message>
        <source>Training: </source>
        <extracomment>begins the status line of 228 pixels that names the training file; keep it short</extracomment>
        <translation>Training: </translation>
    </message>
    <message>
        <source>Epochs: </source>
        <extracomment>begins the status line of 228 pixels that counts the epochs; keep it short</extracomment>
        <translation>Epochen: </translation>
    </message>
    <message>
        <source>Total SSE: </source>
        <extracomment>begins the status line of 228 pixels that shows the total SSE; the number is fitted into what is left</extracomment>
        <translation>SSE gesamt: </translation>
    </message>
    <message>
        <source>Change in SSE: </source>
        <extracomment>begins the status line of 228 pixels that shows the change in SSE; the number is fitted into what is left</extracomment>
        <translation>SSE-Änderung: </translation>
    </message>
    <message>
        <source>Maximum Epochs</source>
        <translation>Höchstzahl der Epochen</translation>
    </message>
    <message>
        <source>Maximum number of training epochs must be greater than zero.</source>
        <translation>Die Höchstzahl der Trainingsepochen muss größer als null sein.</translation>
    </message>
    <message>
        <source>No stopping method set</source>
        <translation>Keine Art des Trainingsendes gewählt</translation>
    </message>
    <message>
        <source>At least one box for method of ending training must be checked.</source>
        <translation>Mindestens ein Kästchen für die Art des Trainingsendes muss angekreuzt sein.</translation>
    </message>
    <message>
        <source>Learning Rate</source>
        <translation>Lernrate</translation>
    </message>
    <message>
        <source>Learning rate cannot be negative</source>
        <translation>Die Lernrate darf nicht negativ sein</translation>
    </message>
    <message>
        <source>The total SSE shown here, and the minimum-error stop, add up each pattern&apos;s error right after that pattern&apos;s own learning step, while the weights still change during the epoch. The SSE of the final weights, which the exploring screen shows, can lie above it.</source>
        <translation>Die hier gezeigte gesamte SSE und das Ende bei minimalem Fehler addieren den Fehler jedes Musters gleich nach dessen eigenem Lernschritt, während sich die Gewichte in der Epoche noch ändern. Die SSE der Endgewichte, die der Erkundungsbildschirm zeigt, kann darüber liegen.</translation>
    </message>
    <message>
        <source>Closing this window ends the program; nothing of this session is kept. End the program?</source>
        <translation>Das Schließen dieses Fensters beendet das Programm; nichts aus dieser Sitzung bleibt erhalten. Programm beenden?</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>Out of memory error: </source>
        <translation>Fehler wegen Speichermangels: </translation>
    </message>
    <message>
        <source>Please try closing some applications and retrying.</source>
        <translation>Bitte schließen Sie einige Anwendungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>This version of the code has encountered an error.</source>
        <translation>Diese Version des Programms ist auf einen Fehler gestoßen.</translation>
    </message>
    <message>
        <source>It would be helpful if you could report this error to </source>
        <translation>Es wäre hilfreich, wenn Sie diesen Fehler melden könnten an </translation>
    </message>
    <message>
        <source>Please include the following error message as well as</source>
        <translation>Bitte geben Sie die folgende Fehlermeldung an und dazu,</translation>
    </message>
    <message>
        <source>where the error occured and what version of windows you are using:</source>
        <translation>wo der Fehler auftrat und welche Windows-Version Sie benutzen:</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Invalid procedure call</source>
        <translation>Unzulässiger Prozeduraufruf</translation>
    </message>
</context>
<context>
    <name>ExamineWeights</name>
    <message>
        <source>Distributed Memory Program -- Examine The Connection Weights</source>
        <translation>Programm für verteilte Speicher -- Die Verbindungsgewichte untersuchen</translation>
    </message>
    <message>
        <source>Examine The Connection Weights</source>
        <extracomment>label of 576 x 32 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Die Verbindungsgewichte untersuchen</translation>
    </message>
    <message>
        <source>Use the control to the right to choose a pattern.  Its inputs (I) are drawn left of the weights, its response (A) and desired output (D) below them.</source>
        <extracomment>label of 420 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Wählen Sie mit dem Feld rechts ein Muster.  Seine Eingaben (I) stehen links der Gewichte, seine Antwort (A) und Soll-Ausgabe (D) darunter.</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>button of 32 x 32 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print The Weights</source>
        <extracomment>button of 136 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Gewichte drucken</translation>
    </message>
    <message>
        <source>Close Form</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>option of 160 x 20 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Gewichte</translation>
    </message>
    <message>
        <source>Last change</source>
        <extracomment>option of 160 x 20 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Letzte Änderung</translation>
    </message>
    <message>
        <source>Pattern whose inputs are shown</source>
        <translation>Muster, dessen Eingaben gezeigt werden</translation>
    </message>
    <message>
        <source>Show the pattern&apos;s inputs</source>
        <translation>Die Eingaben des Musters zeigen</translation>
    </message>
    <message>
        <source>Connection weights</source>
        <translation>Verbindungsgewichte</translation>
    </message>
    <message>
        <source>A Hinton diagram: a square a weight, its size the weight&apos;s magnitude; the arrow keys move from weight to weight</source>
        <translation>Ein Hinton-Diagramm: ein Quadrat je Gewicht, seine Größe der Betrag des Gewichts; die Pfeiltasten gehen von Gewicht zu Gewicht</translation>
    </message>
    <message>
        <source>Weight under the pointer</source>
        <translation>Gewicht unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Connection Weights Of Distributed Memory On </source>
        <translation>Verbindungsgewichte des verteilten Speichers, trainiert mit </translation>
    </message>
    <message>
        <source>There are no patterns to present: the training file holds none.</source>
        <translation>Es gibt keine Muster zum Anlegen: Die Trainingsdatei enthält keine.</translation>
    </message>
    <message>
        <source>Please enter a pattern number from 1 to %1.</source>
        <translation>Bitte geben Sie eine Musternummer von 1 bis %1 ein.</translation>
    </message>
    <message>
        <source>Pattern Number</source>
        <translation>Musternummer</translation>
    </message>
    <message>
        <source>The network has no connections yet.</source>
        <translation>Das Netz hat noch keine Verbindungen.</translation>
    </message>
    <message>
        <source>No learning step has been made yet.</source>
        <translation>Es wurde noch kein Lernschritt gemacht.</translation>
    </message>
    <message>
        <source>The last learning step changed no weight.</source>
        <translation>Der letzte Lernschritt hat kein Gewicht geändert.</translation>
    </message>
    <message>
        <source>        positive (filled)       negative (outlined)</source>
        <translation>        positiv (gefüllt)       negativ (umrandet)</translation>
    </message>
    <message>
        <source>Last change, largest |change|: %1 (a full square).</source>
        <translation>Letzte Änderung, größte |Änderung|: %1 (ein volles Quadrat).</translation>
    </message>
    <message>
        <source>Largest |weight|: %1 (a full square).</source>
        <translation>Größtes |Gewicht|: %1 (ein volles Quadrat).</translation>
    </message>
    <message>
        <source>The cue of pattern %1 (I, largest %2), its response A and desired output D (largest %3).</source>
        <translation>Reiz von Muster %1 (I, max. %2), seine Antwort A und Soll-Ausgabe D (max. %3).</translation>
    </message>
    <message>
        <source>The last step was for pattern %1: its inputs I (largest %2), its response A and desired output D (largest %3).</source>
        <translation>Der letzte Schritt galt Muster %1: seine Eingaben I (größter Wert %2), seine Antwort A und Soll-Ausgabe D (größter Wert %3).</translation>
    </message>
    <message>
        <source>Pattern %1: its inputs I (largest %2), its response A and desired output D (largest %3).</source>
        <translation>Muster %1: seine Eingaben I (größter Wert %2), seine Antwort A und Soll-Ausgabe D (größter Wert %3).</translation>
    </message>
    <message>
        <source>positive (filled)</source>
        <translation>positiv (gefüllt)</translation>
    </message>
    <message>
        <source>negative (outlined)</source>
        <translation>negativ (umrandet)</translation>
    </message>
    <message>
        <source>Each square stands for a block of %1 x %1 connections and shows its largest weight.</source>
        <translation>Jedes Quadrat steht für einen Block von %1 x %1 Verbindungen und zeigt sein größtes Gewicht.</translation>
    </message>
    <message>
        <source>input %1 to output %2: last change %3</source>
        <translation>Eingabe %1 zu Ausgabe %2: letzte Änderung %3</translation>
    </message>
    <message>
        <source>input %1 to output %2: %3</source>
        <translation>Eingabe %1 zu Ausgabe %2: %3</translation>
    </message>
    <message>
        <source>  (the largest |change| of inputs %1 to %2 and outputs %3 to %4)</source>
        <translation>  (Max. |Änderung| der Eingaben %1 bis %2, Ausgaben %3 bis %4)</translation>
    </message>
    <message>
        <source>  (the largest |weight| of inputs %1 to %2 and outputs %3 to %4)</source>
        <translation>  (Max. |Gewicht| der Eingaben %1 bis %2, Ausgaben %3 bis %4)</translation>
    </message>
    <message>
        <source>input %1: %2</source>
        <translation>Eingabe %1: %2</translation>
    </message>
    <message>
        <source>  (the largest |input| of inputs %1 to %2)</source>
        <translation>  (Max. |Eingabe| der Eingaben %1 bis %2)</translation>
    </message>
    <message>
        <source>output %1: response %2, desired %3</source>
        <translation>Ausgabe %1: Antwort %2, Soll %3</translation>
    </message>
    <message>
        <source>  (the largest |response| of outputs %1 to %2)</source>
        <translation>  (Max. |Antwort| der Ausgaben %1 bis %2)</translation>
    </message>
    <message>
        <source>  (the largest |desired| of outputs %1 to %2)</source>
        <translation>  (Max. |Soll| der Ausgaben %1 bis %2)</translation>
    </message>
    <message>
        <source>output %1: no response (%2), desired %3</source>
        <translation>Ausgabe %1: keine Antwort (%2), Soll %3</translation>
    </message>
    <message>
        <source>Least squares</source>
        <extracomment>option of 160 x 20 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Kleinste Quadrate</translation>
    </message>
    <message>
        <source>Distance of the trained weights to the least squares: %1</source>
        <translation>Abstand der trainierten Gewichte zu den kleinsten Quadraten: %1</translation>
    </message>
</context>
<context>
    <name>Experiments</name>
    <message>
        <source>The levels must be finite numbers.</source>
        <translation>Die Stufen müssen endliche Zahlen sein.</translation>
    </message>
    <message>
        <source>The step between levels must be greater than 0.</source>
        <translation>Der Schritt zwischen den Stufen muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The first level cannot be negative.</source>
        <translation>Die erste Stufe kann nicht negativ sein.</translation>
    </message>
    <message>
        <source>The last level cannot be below the first.</source>
        <translation>Die letzte Stufe kann nicht unter der ersten liegen.</translation>
    </message>
    <message>
        <source>The learning rate must be a number of at least 0.</source>
        <translation>Die Lernrate muss eine Zahl von mindestens 0 sein.</translation>
    </message>
    <message>
        <source>The maximum number of epochs cannot be negative.</source>
        <translation>Die Höchstzahl der Epochen kann nicht negativ sein.</translation>
    </message>
    <message>
        <source>Without a maximum number of epochs the Delta rule needs a minimum SSE to stop at.</source>
        <translation>Ohne Höchstzahl der Epochen braucht die Delta-Regel eine minimale SSE, bei der sie anhält.</translation>
    </message>
    <message>
        <source>The levels of %1 are fractions: the last cannot be above 1.</source>
        <translation>Die Stufen von %1 sind Anteile: Die letzte kann nicht über 1 liegen.</translation>
    </message>
    <message>
        <source>A sweep takes at most %1 levels.</source>
        <translation>Eine Schädigungsreihe hat höchstens %1 Stufen.</translation>
    </message>
    <message>
        <source>The trials a level must be from 1 to %1.</source>
        <translation>Wiederholungen je Stufe: erlaubt sind 1 bis %1.</translation>
    </message>
    <message>
        <source>The largest number of patterns must be a whole number from 1 to %1.</source>
        <translation>Die größte Musteranzahl muss eine ganze Zahl sein, von 1 bis %1.</translation>
    </message>
    <message>
        <source>The pool holds %1 patterns, fewer than the %2 asked for.</source>
        <translation>Der Vorrat enthält %1 Muster, weniger als die %2 verlangten.</translation>
    </message>
    <message>
        <source>The number of trials must be a whole number from 1 to %1.</source>
        <translation>Die Anzahl der Wiederholungen muss eine ganze Zahl sein, von 1 bis %1.</translation>
    </message>
    <message>
        <source>The Hebb rule at rate %1 overflowed at %2: its weights or responses left the range of numbers. Try a smaller rate.</source>
        <translation>Die Hebb-Regel mit Lernrate %1 ist bei %2 übergelaufen: Ihre Gewichte oder Antworten haben den Zahlenbereich verlassen. Versuchen Sie eine kleinere Lernrate.</translation>
    </message>
    <message>
        <source>The Delta rule at rate %1 diverged at %2: its error grew instead of shrinking. These patterns give the rate bound B = 2 / max ||x||^2 = %3; a rate of B / 4 or below, such as %4, is safe.</source>
        <translation>Die Delta-Regel mit Lernrate %1 ist bei %2 divergiert: Ihr Fehler ist gewachsen, statt zu schrumpfen. Diese Muster ergeben die Ratenschranke B = 2 / max ||x||^2 = %3; eine Lernrate von B / 4 oder darunter, etwa %4, ist sicher.</translation>
    </message>
    <message>
        <source>The levels of %1 are multiples of the root mean square: the last cannot be above %2.</source>
        <translation>Die Stufen von %1 sind Vielfache des quadratischen Mittels: Die letzte kann nicht über %2 liegen.</translation>
    </message>
    <message>
        <source>The Delta rule at rate %1 stayed bounded, but at %2 its final weights give a larger error than zero weights do: pattern by pattern at this rate the weights circle without settling, away from the least SSE (which is never above that of zero weights). A smaller rate, with enough epochs, circles nearer it; these patterns give the rate bound B = 2 / max ||x||^2 = %3.</source>
        <translation>Die Delta-Regel mit Lernrate %1 blieb beschränkt, aber bei %2 ergeben ihre Endgewichte einen größeren Fehler als Nullgewichte: Musterweise kreisen die Gewichte bei dieser Lernrate, ohne zur Ruhe zu kommen, abseits des kleinsten SSE (der nie über dem von Nullgewichten liegt). Eine kleinere Lernrate kreist mit genug Epochen näher an ihm; diese Muster ergeben die Ratenschranke B = 2 / max ||x||^2 = %3.</translation>
    </message>
    <message>
        <source>P = %1 (%2, %3)</source>
        <translation>P = %1 (%2, %3)</translation>
    </message>
    <message>
        <source>%1 input</source>
        <translation>%1 Eingabe</translation>
    </message>
    <message>
        <source>%1 inputs</source>
        <translation>%1 Eingaben</translation>
    </message>
    <message>
        <source>%1 output</source>
        <translation>%1 Ausgabe</translation>
    </message>
    <message>
        <source>%1 outputs</source>
        <translation>%1 Ausgaben</translation>
    </message>
    <message>
        <source>The Delta rule at rate %1 with whole-epoch updates diverged at %2: its error grew instead of shrinking. These patterns give the rate bound 2 / the largest eigenvalue of X^T X = %3; a rate of a quarter of it or below, such as %4, is safe.</source>
        <translation>Die Delta-Regel mit Lernrate %1 ist bei Aktualisierung je ganzer Epoche bei %2 divergiert: Ihr Fehler ist gewachsen, statt zu schrumpfen. Diese Muster ergeben die Ratenschranke 2 / größter Eigenwert von X^T X = %3; eine Lernrate von einem Viertel davon oder darunter, etwa %4, ist sicher.</translation>
    </message>
    <message>
        <source>The Delta rule at rate %1 with whole-epoch updates did not visibly grow, but at %2 its final weights give a larger error than zero weights do: the rate is above these patterns&apos; rate bound 2 / the largest eigenvalue of X^T X = %3, and the weights grow slowly along the first eigenvector. Below the bound the error shrinks every epoch.</source>
        <translation>Die Delta-Regel mit Lernrate %1 ist bei Aktualisierung je ganzer Epoche nicht sichtbar gewachsen, aber bei %2 ergeben ihre Endgewichte einen größeren Fehler als Nullgewichte: Die Lernrate liegt über der Ratenschranke dieser Muster, 2 / größter Eigenwert von X^T X = %3, und die Gewichte wachsen langsam entlang des ersten Eigenvektors. Unter der Schranke schrumpft der Fehler in jeder Epoche.</translation>
    </message>
</context>
<context>
    <name>ExploreMemory</name>
    <message>
        <source>Distributed Memory Program -- Explore The Memory</source>
        <translation>Programm für verteilte Speicher -- Den Speicher erkunden</translation>
    </message>
    <message>
        <source>Explore The Memory: Recall From Damaged Cues And Damaged Weights</source>
        <extracomment>label of 1004 x 28 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Den Speicher erkunden: Abruf aus geschädigten Hinweisreizen und geschädigten Gewichten</translation>
    </message>
    <message>
        <source>A Damaged Cue</source>
        <extracomment>frame title of 488 x 104 pixels, one line: keep within it</extracomment>
        <translation>Ein geschädigter Hinweisreiz</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <extracomment>label of 56 x 20 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>flip</source>
        <extracomment>a damage of the cue: negate values (option of 60 x 22 pixels, one line beside its mark)
----------
option of 72 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>flip</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>a damage of the cue: set values to 0 (option of 60 x 22 pixels, one line beside its mark)
----------
option of 72 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>zero</translation>
    </message>
    <message>
        <source>noise</source>
        <extracomment>a damage of the cue: add random noise (option of 60 x 22 pixels, one line beside its mark)
----------
option of 72 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>noise</translation>
    </message>
    <message>
        <source>Amount:</source>
        <extracomment>label of 52 x 20 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>button of 36 x 32 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Seed:</source>
        <extracomment>label of 56 x 20 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>New Draw</source>
        <extracomment>button of 88 x 28 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Neu ziehen</translation>
    </message>
    <message>
        <source>Click a value of the cue (I) to negate it; again to set it to 0; again for the value drawn.</source>
        <extracomment>label of 472 x 18 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Klicken Sie auf einen Wert des Reizes (I): negiert ihn; erneut: 0; erneut: gezogener Wert.</translation>
    </message>
    <message>
        <source>A Damaged Copy Of The Weights</source>
        <extracomment>frame title of 488 x 92 pixels, one line: keep within it</extracomment>
        <translation>Eine geschädigte Kopie der Gewichte</translation>
    </message>
    <message>
        <source>remove at random</source>
        <extracomment>option of 132 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>zufällig entfernen</translation>
    </message>
    <message>
        <source>smallest |weight| first</source>
        <extracomment>option of 156 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>kleinste zuerst</translation>
    </message>
    <message>
        <source>weight noise</source>
        <extracomment>option of 96 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Rauschen</translation>
    </message>
    <message>
        <source>input units:</source>
        <extracomment>option of 96 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Eingaben:</translation>
    </message>
    <message>
        <source>Damage</source>
        <extracomment>a verb: damages the weights (button of 84 x 28 pixels; it wraps at blanks)</extracomment>
        <translation>Schädigen</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>button of 84 x 28 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Print The Cue And Weights</source>
        <extracomment>button of 216 x 28 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Reiz und Gewichte drucken</translation>
    </message>
    <message>
        <source>The Degradation Curve</source>
        <extracomment>frame title of 504 x 104 pixels, one line: keep within it</extracomment>
        <translation>Die Abbaukurve</translation>
    </message>
    <message>
        <source>lesion</source>
        <extracomment>option of 72 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>lesion</translation>
    </message>
    <message>
        <source>lesion-smallest</source>
        <extracomment>option of 120 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>lesion-smallest</translation>
    </message>
    <message>
        <source>weight-noise</source>
        <extracomment>option of 104 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>weight-noise</translation>
    </message>
    <message>
        <source>Levels (first:last:step):</source>
        <extracomment>label of 148 x 20 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Stufen (von:bis:Schritt):</translation>
    </message>
    <message>
        <source>Trials:</source>
        <extracomment>label of 48 x 20 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Wdh.:</translation>
    </message>
    <message>
        <source>Draw The Curve</source>
        <extracomment>button of 112 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Kurve zeichnen</translation>
    </message>
    <message>
        <source>Choose a damage, levels and trials, then Draw The Curve: every stored pattern is presented in every trial, to the trained memory as it stands.</source>
        <extracomment>label of 472 x 60 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Wählen Sie eine Schädigung, Stufen und Wiederholungen und dann Kurve zeichnen: Jedes gespeicherte Muster wird in jeder Wiederholung angelegt, an den trainierten Speicher, wie er gerade ist.</translation>
    </message>
    <message>
        <source>Save Data...</source>
        <extracomment>button of 112 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Daten speichern...</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <extracomment>button of 112 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Print The Curve</source>
        <extracomment>button of 124 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Kurve drucken</translation>
    </message>
    <message>
        <source>Close Form</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pattern whose input is the cue</source>
        <translation>Muster, dessen Eingabe der Hinweisreiz ist</translation>
    </message>
    <message>
        <source>Present the damaged cue</source>
        <translation>Den geschädigten Hinweisreiz anlegen</translation>
    </message>
    <message>
        <source>Amount of damage to the cue</source>
        <translation>Stärke der Schädigung des Hinweisreizes</translation>
    </message>
    <message>
        <source>Damage the cue by flipping values</source>
        <translation>Den Hinweisreiz durch Negieren von Werten schädigen</translation>
    </message>
    <message>
        <source>Damage the cue by setting values to 0</source>
        <translation>Den Hinweisreiz durch Nullsetzen von Werten schädigen</translation>
    </message>
    <message>
        <source>Damage the cue by adding noise</source>
        <translation>Den Hinweisreiz durch hinzugefügtes Rauschen schädigen</translation>
    </message>
    <message>
        <source>Curve of flipped cue values</source>
        <translation>Kurve der negierten Werte des Hinweisreizes</translation>
    </message>
    <message>
        <source>Curve of cue values set to 0</source>
        <translation>Kurve der auf 0 gesetzten Werte des Hinweisreizes</translation>
    </message>
    <message>
        <source>Curve of noise added to the cue</source>
        <translation>Kurve des zum Hinweisreiz addierten Rauschens</translation>
    </message>
    <message>
        <source>Curve of connections removed at random</source>
        <translation>Kurve der zufällig entfernten Verbindungen</translation>
    </message>
    <message>
        <source>Curve of the smallest connections removed first</source>
        <translation>Kurve der zuerst entfernten kleinsten Verbindungen</translation>
    </message>
    <message>
        <source>Curve of noise added to the weights</source>
        <translation>Kurve des zu den Gewichten addierten Rauschens</translation>
    </message>
    <message>
        <source>Seed of the random draws</source>
        <translation>Seed der Zufallsziehungen</translation>
    </message>
    <message>
        <source>Input units whose connections are removed</source>
        <translation>Eingabeeinheiten, deren Verbindungen entfernt werden</translation>
    </message>
    <message>
        <source>Amount of damage to the weights</source>
        <translation>Stärke der Schädigung der Gewichte</translation>
    </message>
    <message>
        <source>The cue, the response, the desired output and the weights</source>
        <translation>Der Hinweisreiz, die Antwort, die Soll-Ausgabe und die Gewichte</translation>
    </message>
    <message>
        <source>Value under the cursor</source>
        <translation>Wert unter dem Mauszeiger</translation>
    </message>
    <message>
        <source>Damage levels, first:last:step</source>
        <translation>Schädigungsstufen, von:bis:Schritt</translation>
    </message>
    <message>
        <source>Trials a level</source>
        <translation>Wiederholungen je Stufe</translation>
    </message>
    <message>
        <source>Degradation curve: mean cosine and fraction recalled against the level</source>
        <translation>Abbaukurve: mittlerer Kosinus und abgerufener Anteil über der Stufe</translation>
    </message>
    <message>
        <source>Please enter an amount from 0 to 1: the fraction of values to damage.</source>
        <translation>Bitte geben Sie eine Stärke von 0 bis 1 ein: den Anteil der zu schädigenden Werte.</translation>
    </message>
    <message>
        <source>Please enter an amount of 0 or more: the noise&apos;s standard deviation as a multiple of the root mean square.</source>
        <translation>Bitte geben Sie eine Stärke von 0 oder mehr ein: die Standardabweichung des Rauschens als Vielfaches des quadratischen Mittels.</translation>
    </message>
    <message>
        <source>Please enter a seed: a whole number from 0 to 18446744073709551615.</source>
        <translation>Bitte geben Sie einen Seed ein: eine ganze Zahl von 0 bis 18446744073709551615.</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>the title of the message about a wrong amount of damage</extracomment>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Seed</source>
        <extracomment>the title of the message about a wrong seed of the random draws</extracomment>
        <translation>Seed</translation>
    </message>
    <message>
        <source>cosine(A, D): %1</source>
        <translation>Kosinus(A, D): %1</translation>
    </message>
    <message>
        <source>pattern SSE: %1</source>
        <translation>Muster-SSE: %1</translation>
    </message>
    <message>
        <source>recalled as no pattern</source>
        <translation>abgerufen: kein Muster</translation>
    </message>
    <message>
        <source>recalled as pattern %1</source>
        <translation>abgerufen: Muster %1</translation>
    </message>
    <message>
        <source>recalled as pattern %1 (!)</source>
        <translation>abgerufen: Muster %1 (!)</translation>
    </message>
    <message>
        <source>No response: %1</source>
        <translation>Keine Antwort: %1</translation>
    </message>
    <message>
        <source>Please list input units from 1 to %1, such as 1, 4-6.</source>
        <translation>Bitte nennen Sie Eingabeeinheiten von 1 bis %1, etwa 1, 4-6.</translation>
    </message>
    <message>
        <source>Please enter the levels as first:last:step, such as 0:1:0.1.</source>
        <translation>Bitte geben Sie die Stufen als von:bis:Schritt ein, etwa 0:1:0.1.</translation>
    </message>
    <message>
        <source>Please enter a number of trials from 1 to %1.</source>
        <translation>Bitte geben Sie eine Anzahl von Wiederholungen von 1 bis %1 ein.</translation>
    </message>
    <message>
        <source>Presenting every pattern at every level...</source>
        <translation>Jedes Muster wird auf jeder Stufe angelegt...</translation>
    </message>
    <message>
        <source>The curve could not be drawn: %1</source>
        <translation>Die Kurve konnte nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>There is no curve yet: choose a damage and Draw The Curve first.</source>
        <translation>Es gibt noch keine Kurve: Wählen Sie zuerst eine Schädigung und dann Kurve zeichnen.</translation>
    </message>
    <message>
        <source>Save Curve Data</source>
        <translation>Kurvendaten speichern</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>The curve&apos;s data could not be saved to %1: %2.</source>
        <translation>Die Daten der Kurve konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Save Curve Picture</source>
        <translation>Kurvenbild speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2.</source>
        <translation>Das Bild konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>A Damaged Cue Presented To Distributed Memory On </source>
        <translation>Geschädigter Hinweisreiz am verteilten Speicher, trainiert mit </translation>
    </message>
    <message>
        <source>Recall From Damaged Cues (%1)</source>
        <translation>Abruf aus geschädigten Hinweisreizen (%1)</translation>
    </message>
    <message>
        <source>Recall From A Damaged Memory (%1)</source>
        <translation>Abruf aus einem geschädigten Speicher (%1)</translation>
    </message>
    <message>
        <source>Fraction of each cue&apos;s values negated</source>
        <translation>Anteil der negierten Werte jedes Hinweisreizes</translation>
    </message>
    <message>
        <source>Fraction of each cue&apos;s values set to 0</source>
        <translation>Anteil der auf 0 gesetzten Werte jedes Hinweisreizes</translation>
    </message>
    <message>
        <source>Noise added to each cue (sd as a multiple of the cue&apos;s rms)</source>
        <translation>Rauschen auf jedem Reiz (SD als Vielfaches seines RMS)</translation>
    </message>
    <message>
        <source>Fraction of connections removed at random</source>
        <translation>Anteil der zufällig entfernten Verbindungen</translation>
    </message>
    <message>
        <source>Fraction of connections removed, smallest |weight| first</source>
        <translation>Anteil entfernter Verbindungen, kleinstes |Gewicht| zuerst</translation>
    </message>
    <message>
        <source>Noise added to the weights (sd as a multiple of their rms)</source>
        <translation>Rauschen auf den Gewichten (SD als Vielfaches ihres RMS)</translation>
    </message>
    <message>
        <source>Cosine and fraction recalled</source>
        <extracomment>the y axis of the degradation and the capacity charts</extracomment>
        <translation>Kosinus und abgerufener Anteil</translation>
    </message>
    <message>
        <source>± one sd</source>
        <extracomment>a legend entry: the bars of one standard deviation either side</extracomment>
        <translation>± eine SD</translation>
    </message>
    <message>
        <source>mean cosine(A, D)</source>
        <extracomment>a legend entry, short: it must fit a batch mode picture&apos;s legend</extracomment>
        <translation>Ø Kosinus(A, D)</translation>
    </message>
    <message>
        <source>fraction recalled</source>
        <extracomment>a legend entry, short</extracomment>
        <translation>abgerufener Anteil</translation>
    </message>
    <message>
        <source>Level %1: mean cosine %2, standard deviation %3, recalled %4</source>
        <extracomment>what the curve says at the point under the pointer; read aloud and shown beside it</extracomment>
        <translation>Stufe %1: mittlerer Kosinus %2, Standardabweichung %3, abgerufener Anteil %4</translation>
    </message>
    <message>
        <source>Use A Test File...</source>
        <extracomment>button of 132 x 36 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Testdatei nehmen...</translation>
    </message>
    <message>
        <source>Use The Training File</source>
        <extracomment>button of 132 x 36 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Trainingsdatei nehmen</translation>
    </message>
    <message>
        <source>Where the cues come from, and the SSE of the final weights</source>
        <translation>Woher die Hinweisreize kommen, und die SSE der Endgewichte</translation>
    </message>
    <message>
        <source>Cues from the test file %1. SSE of the final weights over its %2 patterns: %3</source>
        <translation>Hinweisreize aus der Testdatei %1. SSE der Endgewichte über ihre %2 Muster: %3</translation>
    </message>
    <message>
        <source>Cues from the training file. SSE of the final weights over its %1 patterns: %2</source>
        <translation>Hinweisreize aus der Trainingsdatei. SSE der Endgewichte über ihre %1 Muster: %2</translation>
    </message>
    <message>
        <source>Use A Test File</source>
        <translation>Testdatei nehmen</translation>
    </message>
    <message>
        <source>Training files (*.net)</source>
        <translation>Trainingsdateien (*.net)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Pattern %1, cue: %2 %3, seed %4</source>
        <extracomment>a printout&apos;s line: %1 the pattern, %2 the cue&apos;s damage (flip, zero or noise), %3 its amount, %4 the seed of its draws</extracomment>
        <translation>Muster %1, Hinweisreiz: %2 %3, Seed %4</translation>
    </message>
    <message>
        <source>, then changed by clicks</source>
        <extracomment>follows &quot;Pattern 1, cue: flip 0.1, seed 1&quot; on a printout</extracomment>
        <translation>, danach per Klick verändert</translation>
    </message>
    <message>
        <source>input units %1 removed</source>
        <extracomment>a damage of the weights on a printout; %1 lists input units such as 2, 4, 5</extracomment>
        <translation>Eingabeeinheiten %1 entfernt</translation>
    </message>
    <message>
        <source>%1 %2 (seed %3)</source>
        <extracomment>a damage of the weights on a printout: %1 its name, %2 its amount, %3 the seed</extracomment>
        <translation>%1 %2 (Seed %3)</translation>
    </message>
    <message>
        <source>weights as trained</source>
        <extracomment>on a printout, after the cue&apos;s damage</extracomment>
        <translation>Gewichte wie trainiert</translation>
    </message>
    <message>
        <source>weights: %1</source>
        <translation>Gewichte: %1</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, danach </translation>
    </message>
    <message>
        <source>%1: %2, levels %3, %4 trials a level, seed %5</source>
        <extracomment>the curve&apos;s printout&apos;s first line: %1 the training file, %2 the damage, %3 the levels as first:last:step, %4 the trials a level, %5 the seed</extracomment>
        <translation>%1: %2, Stufen %3, %4 Wiederholungen je Stufe, Seed %5</translation>
    </message>
    <message>
        <source>the trained weights</source>
        <extracomment>option of 192 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>die trainierten Gewichte</translation>
    </message>
    <message>
        <source>the least-squares weights W = D X+</source>
        <extracomment>option of 296 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Gewichte kleinster Quadrate W = D X+</translation>
    </message>
    <message>
        <source>Cues from the test file %1. SSE of the least-squares weights over its %2 patterns: %3</source>
        <translation>Hinweisreize aus der Testdatei %1. SSE der Gewichte kleinster Quadrate über ihre %2 Muster: %3</translation>
    </message>
    <message>
        <source>Cues from the training file. SSE of the least-squares weights over its %1 patterns (the least possible): %2</source>
        <translation>Hinweisreize aus der Trainingsdatei. SSE der Gewichte kleinster Quadrate über ihre %1 Muster (die kleinste mögliche): %2</translation>
    </message>
    <message>
        <source>Distance of the trained weights to these: %1</source>
        <translation>Abstand der trainierten Gewichte zu diesen: %1</translation>
    </message>
    <message>
        <source>; the least-squares weights</source>
        <extracomment>follows the curve&apos;s printout&apos;s first line</extracomment>
        <translation>; Gewichte kleinster Quadrate</translation>
    </message>
    <message>
        <source>Which Weights</source>
        <extracomment>frame title of 488 x 40 pixels, one line: keep within it</extracomment>
        <translation>Welche Gewichte</translation>
    </message>
</context>
<context>
    <name>Network1</name>
    <message>
        <source>Orvane Neural Net Code -- Introductory Form</source>
        <translation>Orvane Neural Net Code -- Einführungsseite</translation>
    </message>
    <message>
        <source>Orvane Distributed Associative Memory Program 2003 Edition</source>
        <extracomment>label of 465 x 89 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Orvane-Programm Verteilter Assoziativspeicher, Edition 2003</translation>
    </message>
    <message>
        <source>Use &quot;Double Clicks&quot; To Choose The File To Train The Network</source>
        <extracomment>label of 529 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Wählen Sie die Trainingsdatei für das Netz mit &quot;Doppelklick&quot;</translation>
    </message>
    <message>
        <source>Go To Next Page To Set Training Parameters</source>
        <extracomment>button of 152 x 73 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Weiter: Parameter des Trainings einstellen</translation>
    </message>
    <message>
        <source>Training File Information</source>
        <extracomment>label of 161 x 17 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Trainingsdatei</translation>
    </message>
    <message>
        <source>File Name:</source>
        <extracomment>label of 89 x 17 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source># of Output Units:</source>
        <extracomment>label of 89 x 17 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Ausgaben:</translation>
    </message>
    <message>
        <source># of Input Units:</source>
        <extracomment>label of 89 x 17 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Eingaben:</translation>
    </message>
    <message>
        <source># of Patterns:</source>
        <extracomment>label of 89 x 17 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Make A Problem...</source>
        <extracomment>button of 153 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Problem erstellen...</translation>
    </message>
    <message>
        <source>Edit This Problem...</source>
        <extracomment>button of 152 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Problem bearbeiten...</translation>
    </message>
    <message>
        <source>Drive of the training files</source>
        <translation>Laufwerk der Trainingsdateien</translation>
    </message>
    <message>
        <source>Folder of the training files</source>
        <translation>Ordner der Trainingsdateien</translation>
    </message>
    <message>
        <source>Training files</source>
        <translation>Trainingsdateien</translation>
    </message>
    <message>
        <source>Double-click a file, or press Enter on it, to load it</source>
        <translation>Doppelklicken Sie eine Datei oder drücken Sie darauf die Eingabetaste, um sie zu laden</translation>
    </message>
    <message>
        <source>Training file name</source>
        <translation>Name der Trainingsdatei</translation>
    </message>
    <message>
        <source>Number of output units</source>
        <translation>Anzahl der Ausgabeeinheiten</translation>
    </message>
    <message>
        <source>Number of input units</source>
        <translation>Anzahl der Eingabeeinheiten</translation>
    </message>
    <message>
        <source>Number of patterns</source>
        <translation>Anzahl der Muster</translation>
    </message>
    <message>
        <source>Training File Not Loaded</source>
        <translation>Trainingsdatei nicht geladen</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Folder Not Readable</source>
        <translation>Ordner nicht lesbar</translation>
    </message>
    <message>
        <source>The lessons are not installed here. They belong in the folder %1.</source>
        <translation>Die Lektionen sind hier nicht installiert. Sie gehören in den Ordner %1.</translation>
    </message>
    <message>
        <source>No program here opens the lessons. They are in the folder %1: open README.md there in a text editor or a web browser.</source>
        <translation>Kein Programm hier öffnet die Lektionen. Sie liegen im Ordner %1: Öffnen Sie dort README.md in einem Texteditor oder einem Webbrowser.</translation>
    </message>
    <message>
        <source>Lessons For The Teacher...</source>
        <extracomment>button of 161 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Lektionen für Lehrkräfte...</translation>
    </message>
    <message>
        <source>Lessons For The Teacher</source>
        <translation>Lektionen für Lehrkräfte</translation>
    </message>
</context>
<context>
    <name>PlotSSEdata</name>
    <message>
        <source>Bars: this run (%1)</source>
        <translation>Balken: dieser Lauf (%1)</translation>
    </message>
    <message>
        <source>Every run that starts a new network starts from zero weights: the runs differ only by their settings.</source>
        <translation>Jeder Lauf, der ein neues Netz beginnt, beginnt mit Nullgewichten: Die Läufe unterscheiden sich nur durch ihre Einstellungen.</translation>
    </message>
    <message>
        <source>1 kept run was dropped: the new problem has other sizes.</source>
        <translation>1 behaltener Lauf wurde verworfen: Das neue Problem hat andere Größen.</translation>
    </message>
    <message>
        <source>%1 kept runs were dropped: the new problem has other sizes.</source>
        <translation>%1 behaltene Läufe wurden verworfen: Das neue Problem hat andere Größen.</translation>
    </message>
    <message>
        <source>Graph of SSE as a function of sweeps of training</source>
        <translation>Graph der SSE über den Trainingsdurchläufen</translation>
    </message>
    <message>
        <source>To work with this graph electronically, use the two save buttons below it.  Save Data... writes the SSE of every point of the graph to a CSV file (columns epoch and sse) that a spreadsheet opens; Save Picture... writes the graph as a PNG or SVG picture that a word processor takes in.</source>
        <extracomment>label of 577 x 49 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Zum Weiterarbeiten am Rechner dienen die zwei Speichern-Knöpfe darunter.  Daten speichern... schreibt die SSE jedes Punkts in eine CSV-Datei (Spalten epoch und sse) für eine Tabellenkalkulation; Bild speichern... schreibt den Graphen als PNG- oder SVG-Bild für eine Textverarbeitung.</translation>
    </message>
    <message>
        <source>Print The Graph</source>
        <extracomment>button of 152 x 48 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Graph drucken</translation>
    </message>
    <message>
        <source>Exit This Page</source>
        <extracomment>button of 152 x 48 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Seite verlassen</translation>
    </message>
    <message>
        <source>Save Data...</source>
        <extracomment>button of 96 x 48 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Daten speichern...</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <extracomment>button of 96 x 48 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Draw the SSE on a logarithmic scale (powers of ten)</source>
        <extracomment>check box of 400 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>SSE auf logarithmischer Skala zeichnen (Zehnerpotenzen)</translation>
    </message>
    <message>
        <source>Keep This Run</source>
        <extracomment>button of 112 x 26 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Lauf behalten</translation>
    </message>
    <message>
        <source>Remove A Run...</source>
        <extracomment>button of 112 x 26 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Lauf entfernen...</translation>
    </message>
    <message>
        <source>Chart of the total SSE against training sweeps</source>
        <translation>Diagramm der gesamten SSE über den Trainingsdurchläufen</translation>
    </message>
    <message>
        <source>The chart keeps %1 runs at the most; remove one first.</source>
        <translation>Das Diagramm behält höchstens %1 Läufe; entfernen Sie zuerst einen.</translation>
    </message>
    <message>
        <source>This run is kept already, as run %1 of the legend.</source>
        <translation>Dieser Lauf wird schon behalten, als Lauf %1 der Legende.</translation>
    </message>
    <message>
        <source>This run has no SSE history to keep yet.</source>
        <translation>Dieser Lauf hat noch keinen SSE-Verlauf zum Behalten.</translation>
    </message>
    <message>
        <source>The kept run is drawn as a line and named in the legend as:</source>
        <translation>Der behaltene Lauf wird als Linie gezeichnet und in der Legende so benannt:</translation>
    </message>
    <message>
        <source>Remove A Run</source>
        <translation>Lauf entfernen</translation>
    </message>
    <message>
        <source>No run is kept.</source>
        <translation>Es ist kein Lauf behalten.</translation>
    </message>
    <message>
        <source>The number of the kept run to remove, as the legend numbers it (1 to %1):</source>
        <translation>Die Nummer des zu entfernenden behaltenen Laufs, wie die Legende ihn nummeriert (1 bis %1):</translation>
    </message>
    <message>
        <source>There is no kept run %1.</source>
        <translation>Es gibt keinen behaltenen Lauf %1.</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>The SSE data could not be saved to %1: %2.</source>
        <translation>Die SSE-Daten konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2.</source>
        <translation>Das Bild konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>SSE 0 (marked at the bottom)</source>
        <translation>SSE 0 (unten markiert)</translation>
    </message>
    <message>
        <source>Total Sum Of Squared Error As A Function Of Training Sweeps</source>
        <translation>Gesamte Fehlerquadratsumme über den Trainingsdurchläufen</translation>
    </message>
    <message>
        <source>Sweeps Of Training</source>
        <translation>Trainingsdurchläufe</translation>
    </message>
    <message>
        <source>Network SSE</source>
        <translation>SSE des Netzes</translation>
    </message>
    <message>
        <source>the name must end in .png or .svg</source>
        <translation>der Name muss auf .png oder .svg enden</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>das Bild konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>The history holds the first %1 printouts; epochs after %2 are not charted.</source>
        <translation>Der Verlauf enthält die ersten %1 Zwischenstände; Epochen nach %2 werden nicht gezeichnet.</translation>
    </message>
    <message>
        <source>Network SSE (logarithmic scale)</source>
        <translation>SSE des Netzes (logarithmische Skala)</translation>
    </message>
    <message>
        <source>Save every run on the chart in one file, with the columns run, label, epoch and sse?<byte value="xd"/><byte value="xd"/>Yes: the kept runs and this one.  No: this run alone, with the columns epoch and sse.</source>
        <translation>Jeden Lauf des Diagramms in einer Datei speichern, mit den Spalten run, label, epoch und sse?<byte value="xd"/><byte value="xd"/>Ja: die behaltenen Läufe und dieser.  Nein: dieser Lauf allein, mit den Spalten epoch und sse.</translation>
    </message>
    <message>
        <source>Epoch %1: total SSE %2</source>
        <extracomment>what the chart says at the bar under the pointer; read aloud and shown beside it</extracomment>
        <translation>Epoche %1: SSE gesamt %2</translation>
    </message>
    <message>
        <source>SSE of the final weights on %1</source>
        <translation>SSE der Endgewichte auf %1</translation>
    </message>
    <message>
        <source>%1, 1 epoch</source>
        <extracomment>a kept run&apos;s label on the SSE chart and in the saved CSV: %1 the rule and rate (&quot;Delta 0.1&quot;), after a run of one epoch</extracomment>
        <translation>%1, 1 Epoche</translation>
    </message>
    <message>
        <source>%1, %2 epochs</source>
        <extracomment>a kept run&apos;s label on the SSE chart and in the saved CSV: %1 the rule and rate (&quot;Delta 0.1&quot;), %2 the number of epochs trained (never 1)</extracomment>
        <translation>%1, %2 Epochen</translation>
    </message>
    <message>
        <source>%1, diverged at epoch %2</source>
        <extracomment>a kept run&apos;s label on the SSE chart and in the saved CSV: %1 the rule and rate (&quot;Delta 0.1&quot;), %2 the epoch in which its numbers overflowed</extracomment>
        <translation>%1, divergiert in Epoche %2</translation>
    </message>
    <message>
        <source>Draw the least possible SSE (of the least-squares memory)</source>
        <extracomment>check box of 400 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Kleinste mögliche SSE zeichnen (kleinste Quadrate)</translation>
    </message>
    <message>
        <source>least possible SSE</source>
        <translation>kleinste mögliche SSE</translation>
    </message>
</context>
<context>
    <name>ProbeNetwork</name>
    <message>
        <source>There is no trained network for %1: train the network on it first.</source>
        <translation>Es gibt kein trainiertes Netz für %1: Trainieren Sie das Netz zuerst damit.</translation>
    </message>
    <message>
        <source>Distributed Memory Program -- Probe Network Responses To Selected Patterns</source>
        <translation>Programm für verteilte Speicher -- Antworten des Netzes auf ausgewählte Muster prüfen</translation>
    </message>
    <message>
        <source>Examine The Network&apos;s Responses To Individual Patterns</source>
        <extracomment>label of 576 x 32 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Die Antworten des Netzes auf einzelne Muster untersuchen</translation>
    </message>
    <message>
        <source>Use the control to the left to choose a pattern to present to the network.  The results will be added to the text in the textbox below.</source>
        <extracomment>label of 392 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Wählen Sie links ein Muster, das dem Netz angelegt wird.  Die Ergebnisse kommen zum Text im Textfeld unten hinzu.</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>button of 32 x 32 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear The Text In The Window</source>
        <extracomment>button of 136 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Text im Fenster löschen</translation>
    </message>
    <message>
        <source>Print The Text In The Window</source>
        <extracomment>button of 136 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Text im Fenster drucken</translation>
    </message>
    <message>
        <source>Close Form</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pattern to present</source>
        <translation>Anzulegendes Muster</translation>
    </message>
    <message>
        <source>Present the pattern</source>
        <translation>Das Muster anlegen</translation>
    </message>
    <message>
        <source>Responses to the patterns presented</source>
        <translation>Antworten auf die angelegten Muster</translation>
    </message>
    <message>
        <source>The newest pattern comes first</source>
        <translation>Das neueste Muster steht zuerst</translation>
    </message>
    <message>
        <source>Pattern: </source>
        <translation>Muster: </translation>
    </message>
    <message>
        <source>Response (A):	</source>
        <translation>Antwort  (A):	</translation>
    </message>
    <message>
        <source>Desired  (D):	</source>
        <translation>Soll     (D):	</translation>
    </message>
    <message>
        <source>Error  (D-A):	</source>
        <translation>Fehler (D-A):	</translation>
    </message>
    <message>
        <source>Pattern Number</source>
        <translation>Musternummer</translation>
    </message>
    <message>
        <source>The memory has not been built yet. Train the network, then probe it.</source>
        <translation>Der Speicher ist noch nicht aufgebaut. Trainieren Sie das Netz, dann prüfen Sie es.</translation>
    </message>
    <message>
        <source>Pattern %1 could not be presented: %2</source>
        <translation>Muster %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Results Of Testing Distributed Memory On </source>
        <translation>Ergebnisse des Tests des verteilten Speichers, trainiert mit </translation>
    </message>
    <message>
        <source>Printing the text in the window...</source>
        <translation>Der Text im Fenster wird gedruckt...</translation>
    </message>
    <message>
        <source>Probe A Test File...</source>
        <extracomment>button of 180 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Testdatei prüfen...</translation>
    </message>
    <message>
        <source>Back To The Training File</source>
        <extracomment>button of 180 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Zurück zur Trainingsdatei</translation>
    </message>
    <message>
        <source>The file probed</source>
        <translation>Die geprüfte Datei</translation>
    </message>
    <message>
        <source>Patterns of the test file %1 (%2 patterns), recalled with the trained weights; the training file and the memory stay as they are.</source>
        <translation>Muster der Testdatei %1 (%2 Muster), mit den trainierten Gewichten abgerufen; Trainingsdatei und Speicher bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Patterns of the training file.</source>
        <translation>Muster der Trainingsdatei.</translation>
    </message>
    <message>
        <source>Probe A Test File</source>
        <translation>Testdatei prüfen</translation>
    </message>
    <message>
        <source>Training files (*.net)</source>
        <translation>Trainingsdateien (*.net)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Test pattern: %1 of %2</source>
        <translation>Testmuster: %1 aus %2</translation>
    </message>
    <message>
        <source>recalled as pattern %1 of the training file</source>
        <translation>als Muster %1 der Trainingsdatei abgerufen</translation>
    </message>
    <message>
        <source>recalled as no pattern of the training file</source>
        <translation>als kein Muster der Trainingsdatei abgerufen</translation>
    </message>
    <message>
        <source>SSE: %1  cosine: %2  %3</source>
        <translation>SSE: %1  Kosinus: %2  %3</translation>
    </message>
</context>
<context>
    <name>ProblemEditor</name>
    <message>
        <source>Distributed Memory Program -- Make A Problem</source>
        <translation>Programm für verteilte Speicher -- Ein Problem erstellen</translation>
    </message>
    <message>
        <source>Make A Problem</source>
        <extracomment>label of 784 x 28 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Ein Problem erstellen</translation>
    </message>
    <message>
        <source>Input Units:</source>
        <extracomment>label of 76 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Eingaben:</translation>
    </message>
    <message>
        <source>Output Units:</source>
        <extracomment>label of 84 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Ausgaben:</translation>
    </message>
    <message>
        <source>Patterns:</source>
        <extracomment>label of 64 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Apply Sizes</source>
        <extracomment>button of 88 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Grid Columns:</source>
        <extracomment>label of 84 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>button of 58 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <extracomment>button of 58 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>button of 58 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <extracomment>button of 58 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Move Down</source>
        <extracomment>button of 58 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Generators</source>
        <extracomment>frame title of 280 x 196 pixels, one line: keep within it</extracomment>
        <translation>Generatoren</translation>
    </message>
    <message>
        <source>One-Hot (Orthogonal)</source>
        <extracomment>option of 264 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>One-Hot (orthogonal)</translation>
    </message>
    <message>
        <source>Hadamard Rows (Orthogonal +-1)</source>
        <extracomment>option of 264 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Hadamard-Zeilen (orthogonal +-1)</translation>
    </message>
    <message>
        <source>Random +-1</source>
        <extracomment>option of 264 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Zufällig +-1</translation>
    </message>
    <message>
        <source>Random +-1 With Mean Overlap:</source>
        <extracomment>option of 192 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Zufällig +-1 mit Überlappung:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <extracomment>label of 52 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Desired Output = Input</source>
        <extracomment>check box of 264 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Soll-Ausgabe = Eingabe</translation>
    </message>
    <message>
        <source>Generate</source>
        <extracomment>button of 124 x 27 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Output = Input</source>
        <extracomment>button of 124 x 27 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Ausgabe = Eingabe</translation>
    </message>
    <message>
        <source>Cosines Of The Inputs</source>
        <extracomment>label of 280 x 17 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Kosinusse der Eingaben</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>button of 72 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>button of 72 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Save Problem...</source>
        <extracomment>button of 136 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Problem speichern...</translation>
    </message>
    <message>
        <source>Train This Problem</source>
        <extracomment>button of 160 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Problem trainieren</translation>
    </message>
    <message>
        <source>Close Form</source>
        <extracomment>button of 113 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Number of input units</source>
        <translation>Anzahl der Eingabeeinheiten</translation>
    </message>
    <message>
        <source>Number of output units</source>
        <translation>Anzahl der Ausgabeeinheiten</translation>
    </message>
    <message>
        <source>Number of patterns</source>
        <translation>Anzahl der Muster</translation>
    </message>
    <message>
        <source>Columns of the pattern grid</source>
        <translation>Spalten des Musterrasters</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Values of the chosen pattern</source>
        <translation>Werte des gewählten Musters</translation>
    </message>
    <message>
        <source>Mean overlap between patterns</source>
        <translation>Mittlere Überlappung zwischen den Mustern</translation>
    </message>
    <message>
        <source>Seed of the random draws</source>
        <translation>Seed der Zufallsziehungen</translation>
    </message>
    <message>
        <source>Cosines of the input patterns</source>
        <translation>Kosinusse der Eingabemuster</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; ist keine Zahl.</translation>
    </message>
    <message>
        <source>ending the program</source>
        <extracomment>stands for %1 in &quot;Save them before %1?&quot;</extracomment>
        <translation>dem Beenden des Programms</translation>
    </message>
    <message>
        <source>opening another problem</source>
        <translation>dem Öffnen eines anderen Problems</translation>
    </message>
    <message>
        <source>The problem has changes that are not saved. Save them before %1?</source>
        <translation>Das Problem hat Änderungen, die nicht gespeichert sind. Vor %1 speichern?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Muster %1</translation>
    </message>
    <message>
        <source>a new problem</source>
        <translation>ein neues Problem</translation>
    </message>
    <message>
        <source>Make A Problem: %1%2</source>
        <translation>Ein Problem erstellen: %1%2</translation>
    </message>
    <message>
        <source>The problem is too large to work out its rank here.</source>
        <translation>Das Problem ist zu groß, um seinen Rang hier zu berechnen.</translation>
    </message>
    <message>
        <source>Rank R = %1 of P = %2 patterns.</source>
        <translation>Rang R = %1 von P = %2 Mustern.</translation>
    </message>
    <message>
        <source> Every input is zero, so no rate overshoots.</source>
        <translation> Jede Eingabe ist null, also schießt keine Rate über.</translation>
    </message>
    <message>
        <source>The numbers of units and patterns must be whole numbers from 1 to %1.</source>
        <translation>Die Anzahlen der Einheiten und Muster müssen ganze Zahlen von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>The problem is too large for the memory.</source>
        <translation>Das Problem ist zu groß für den Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>Der Seed muss eine ganze Zahl von 0 bis 18446744073709551615 sein.</translation>
    </message>
    <message>
        <source>Desired output = input</source>
        <translation>Soll-Ausgabe = Eingabe</translation>
    </message>
    <message>
        <source>Save The Problem</source>
        <translation>Das Problem speichern</translation>
    </message>
    <message>
        <source>Training files (*.net)</source>
        <translation>Trainingsdateien (*.net)</translation>
    </message>
    <message>
        <source>The problem could not be saved as %1: %2.</source>
        <translation>Das Problem konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Problem Not Saved</source>
        <translation>Problem nicht gespeichert</translation>
    </message>
    <message>
        <source>closing</source>
        <extracomment>stands for %1 in &quot;Save them before %1?&quot;: closing the editor</extracomment>
        <translation>dem Schließen</translation>
    </message>
    <message>
        <source>The inputs are orthogonal: the Hebb rule recalls every pattern exactly (at the right rate).</source>
        <translation>Die Eingaben sind orthogonal: Die Hebb-Regel ruft jedes Muster exakt ab (bei der richtigen Rate).</translation>
    </message>
    <message>
        <source>The inputs are linearly independent (rank R = P): the Delta rule can recall every pattern exactly; the Hebb rule leaves crosstalk.</source>
        <translation>Die Eingaben sind linear unabhängig (Rang R = P): Die Delta-Regel kann jedes Muster exakt abrufen; die Hebb-Regel hinterlässt Übersprechen.</translation>
    </message>
    <message>
        <source>The inputs are linearly dependent (rank R &lt; P): no linear memory recalls every pattern exactly; expect the SSE to stop above zero.</source>
        <translation>Die Eingaben sind linear abhängig (Rang R &lt; P): Kein linearer Speicher ruft jedes Muster exakt ab; die SSE wird voraussichtlich über null stehen bleiben.</translation>
    </message>
    <message>
        <source>%1 input unit</source>
        <translation>%1 Eingabeeinheit</translation>
    </message>
    <message>
        <source>%1 input units</source>
        <translation>%1 Eingabeeinheiten</translation>
    </message>
    <message>
        <source>%1 output unit</source>
        <translation>%1 Ausgabeeinheit</translation>
    </message>
    <message>
        <source>%1 output units</source>
        <translation>%1 Ausgabeeinheiten</translation>
    </message>
    <message>
        <source>One-hot patterns need a unit each: %1 patterns cannot be one-hot over %2.</source>
        <translation>One-Hot-Muster brauchen je eine Einheit: %1 Muster können nicht One-Hot sein über %2.</translation>
    </message>
    <message>
        <source>Hadamard rows need a number of units that is a power of two, and %1 is not one.</source>
        <translation>Hadamard-Zeilen brauchen eine Anzahl von Einheiten, die eine Zweierpotenz ist, und %1 sind keine.</translation>
    </message>
    <message>
        <source>A Hadamard matrix of %1 has only %2 rows: %3 patterns cannot be made from it.</source>
        <translation>Eine Hadamard-Matrix aus %1 hat nur %2 Zeilen: %3 Muster lassen sich daraus nicht bilden.</translation>
    </message>
    <message>
        <source>The number of %1 must be a whole number from 1 to %2.</source>
        <translation>Die Anzahl der %1 muss eine ganze Zahl von 1 bis %2 sein.</translation>
    </message>
    <message>
        <source>input units</source>
        <translation>Eingabeeinheiten</translation>
    </message>
    <message>
        <source>output units</source>
        <translation>Ausgabeeinheiten</translation>
    </message>
    <message>
        <source>patterns</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>The mean overlap between patterns must be a number from 0 to 1.</source>
        <translation>Die mittlere Überlappung zwischen den Mustern muss eine Zahl von 0 bis 1 sein.</translation>
    </message>
    <message>
        <source>Desired output = input needs as many output units as input units, not %1 for %2.</source>
        <translation>Soll-Ausgabe = Eingabe braucht ebenso viele Ausgabeeinheiten wie Eingabeeinheiten, nicht %1 für %2.</translation>
    </message>
    <message>
        <source>The editor holds problems of at most 4194304 values (patterns x (inputs + outputs)); batch mode&apos;s --generate makes larger ones.</source>
        <translation>Der Editor fasst Probleme mit höchstens 4194304 Werten (Muster x (Eingaben + Ausgaben)); --generate des Stapelmodus erzeugt größere.</translation>
    </message>
    <message>
        <source>How Many Patterns It Holds</source>
        <extracomment>frame title of 784 x 84 pixels, one line: keep within it</extracomment>
        <translation>Wie viele Muster der Speicher fasst</translation>
    </message>
    <message>
        <source>This Problem&apos;s Patterns</source>
        <extracomment>option of 180 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Muster dieses Problems</translation>
    </message>
    <message>
        <source>Generated Pools, Trials:</source>
        <extracomment>option of 168 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Erzeugte Vorräte:</translation>
    </message>
    <message>
        <source>Largest P:</source>
        <extracomment>label of 68 x 19 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Größtes P:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <extracomment>label of 44 x 19 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Rate:</translation>
    </message>
    <message>
        <source>Epochs:</source>
        <extracomment>label of 60 x 19 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Epochen:</translation>
    </message>
    <message>
        <source>For P = 1 to the largest, a fresh memory stores the first P patterns: once by one Hebb epoch, once by the Delta rule at the rate for at most the epochs given. Generated pools are the chosen generator&apos;s, of the problem&apos;s sizes.</source>
        <extracomment>label of 612 x 30 pixels in small print; it wraps at blanks: keep within it</extracomment>
        <translation>Für P = 1 bis zum größten speichert ein neuer Speicher die ersten P Muster: einmal mit einer Hebb-Epoche, einmal mit der Delta-Regel (Rate, höchstens so viele Epochen). Erzeugte Vorräte: vom gewählten Generator, in Problemgröße.</translation>
    </message>
    <message>
        <source>Measure</source>
        <extracomment>button of 148 x 29 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Measure draws here the mean cosine and the fraction recalled against the number of patterns stored, for both rules.</source>
        <extracomment>label of 592 x 60 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Messen zeichnet hier den mittleren Kosinus und den abgerufenen Anteil über der Zahl der gespeicherten Muster, für beide Regeln.</translation>
    </message>
    <message>
        <source>Save Data...</source>
        <extracomment>button of 136 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Daten speichern...</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <extracomment>button of 136 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Print The Chart</source>
        <extracomment>button of 136 x 33 pixels; it wraps at blanks: keep within it; also the title of its messages</extracomment>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>Measure the capacity with this problem&apos;s patterns</source>
        <translation>Die Kapazität mit den Mustern dieses Problems messen</translation>
    </message>
    <message>
        <source>Measure the capacity with pools from the generator</source>
        <translation>Die Kapazität mit Vorräten aus dem Generator messen</translation>
    </message>
    <message>
        <source>Number of generated pools</source>
        <translation>Anzahl der erzeugten Vorräte</translation>
    </message>
    <message>
        <source>Largest number of patterns stored</source>
        <translation>Größte Zahl gespeicherter Muster</translation>
    </message>
    <message>
        <source>Learning rate of both rules</source>
        <translation>Lernrate beider Regeln</translation>
    </message>
    <message>
        <source>Most epochs of the Delta rule</source>
        <translation>Höchstzahl der Epochen der Delta-Regel</translation>
    </message>
    <message>
        <source>Measure how many patterns the memory holds</source>
        <translation>Messen, wie viele Muster der Speicher fasst</translation>
    </message>
    <message>
        <source>Capacity curve: mean cosine and fraction recalled against the patterns stored</source>
        <translation>Kapazitätskurve: mittlerer Kosinus und abgerufener Anteil über den gespeicherten Mustern</translation>
    </message>
    <message>
        <source>Save the capacity curve&apos;s data</source>
        <translation>Die Daten der Kapazitätskurve speichern</translation>
    </message>
    <message>
        <source>Save the capacity chart&apos;s picture</source>
        <translation>Das Bild des Kapazitätsdiagramms speichern</translation>
    </message>
    <message>
        <source>Print the capacity chart</source>
        <translation>Das Kapazitätsdiagramm drucken</translation>
    </message>
    <message>
        <source>Measure Capacity</source>
        <translation>Kapazität messen</translation>
    </message>
    <message>
        <source>The largest number of patterns must be a whole number from 1 to %1.</source>
        <translation>Die größte Musteranzahl muss eine ganze Zahl sein, von 1 bis %1.</translation>
    </message>
    <message>
        <source>The number of trials must be a whole number from 1 to %1.</source>
        <translation>Die Anzahl der Vorräte muss eine ganze Zahl sein, von 1 bis %1.</translation>
    </message>
    <message>
        <source>The learning rate must be a number of at least 0.</source>
        <translation>Die Lernrate muss eine Zahl von mindestens 0 sein.</translation>
    </message>
    <message>
        <source>The most epochs of the Delta rule must be a whole number from 1 to %1.</source>
        <translation>Die Höchstzahl der Epochen der Delta-Regel muss eine ganze Zahl sein, von 1 bis %1.</translation>
    </message>
    <message>
        <source>The problem needs at least one input and one output unit.</source>
        <translation>Das Problem braucht mindestens eine Eingabe- und eine Ausgabeeinheit.</translation>
    </message>
    <message>
        <source>Storing and presenting P = 1 to %1 patterns...</source>
        <translation>P = 1 bis %1 Muster werden gespeichert und angelegt...</translation>
    </message>
    <message>
        <source>it is too large for the memory</source>
        <extracomment>stands for %1 in &quot;The capacity could not be measured: %1.&quot;</extracomment>
        <translation>zu wenig Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The capacity could not be measured: %1.</source>
        <translation>Die Kapazität konnte nicht gemessen werden: %1.</translation>
    </message>
    <message>
        <source>There is no capacity curve yet: click Measure first.</source>
        <translation>Es gibt noch keine Kapazitätskurve: Klicken Sie zuerst auf Messen.</translation>
    </message>
    <message>
        <source>Save Capacity Data</source>
        <translation>Kapazitätsdaten speichern</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>The curve&apos;s data could not be saved to %1: %2.</source>
        <translation>Die Daten der Kurve konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Save Capacity Picture</source>
        <translation>Kapazitätsbild speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2.</source>
        <translation>Das Bild konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>How Many Patterns The Memory Holds (N = %1 Inputs)</source>
        <extracomment>the capacity chart&apos;s title; %1 is the number of input units</extracomment>
        <translation>Wie viele Muster der Speicher fasst (N = %1 Eingaben)</translation>
    </message>
    <message>
        <source>Patterns stored (P)</source>
        <translation>Gespeicherte Muster (P)</translation>
    </message>
    <message>
        <source>± one sd</source>
        <extracomment>a legend entry: the bars of one standard deviation either side</extracomment>
        <translation>± eine SD</translation>
    </message>
    <message>
        <source>%1 cosine</source>
        <extracomment>a legend entry, short: the mean cosine of rule %1 (Hebb or Delta)</extracomment>
        <translation>%1 Kosinus</translation>
    </message>
    <message>
        <source>%1 recalled</source>
        <extracomment>a legend entry, short: the fraction recalled by rule %1 (Hebb or Delta)</extracomment>
        <translation>%1 abgerufen</translation>
    </message>
    <message>
        <source>dashed: 1/sqrt(1 + (P - 1)/N), what the Hebb rule gives on average for random ±1 patterns of N inputs</source>
        <extracomment>one line in small print under the capacity chart&apos;s title, explaining its dashed curve; the formula stays as it is</extracomment>
        <translation>gestrichelt: 1/sqrt(1 + (P - 1)/N), was die Hebb-Regel im Mittel für zufällige ±1-Muster mit N Eingaben ergibt</translation>
    </message>
    <message>
        <source>prototypes</source>
        <translation>Prototypen</translation>
    </message>
    <message>
        <source>exemplars of each prototype</source>
        <translation>Exemplare je Prototyp</translation>
    </message>
    <message>
        <source>%1 prototypes with %2 exemplars each make more than %3 patterns.</source>
        <translation>%1 Prototypen mit je %2 Exemplaren ergeben mehr als %3 Muster.</translation>
    </message>
    <message>
        <source>The exemplars&apos; noise must be a number from 0 to 1: the chance that a value differs from its prototype&apos;s.</source>
        <translation>Das Rauschen der Exemplare muss eine Zahl von 0 bis 1 sein: die Wahrscheinlichkeit, dass ein Wert von dem seines Prototyps abweicht.</translation>
    </message>
    <message>
        <source>Only exemplars have prototypes.</source>
        <translation>Nur Exemplare haben Prototypen.</translation>
    </message>
    <message>
        <source> Here B = %1.</source>
        <translation> Hier ist B = %1.</translation>
    </message>
    <message>
        <source>For the Delta rule, rates above B = 2 / max ||x||^2 overshoot on the pattern with the largest input.</source>
        <translation>Bei der Delta-Regel schießen Raten über B = 2 / max ||x||^2 beim Muster mit der größten Eingabe über.</translation>
    </message>
    <message>
        <source>That is one pattern&apos;s bound: over an epoch the steps add up, and a rate near B can leave the SSE high; B / 4 is safe.</source>
        <translation>Das ist die Schranke eines Musters: Über eine Epoche addieren sich die Schritte, und eine Rate nahe B kann die SSE hoch lassen; B / 4 ist sicher.</translation>
    </message>
    <message>
        <source>%1 diverged</source>
        <extracomment>a legend entry, short: rule %1 (Hebb or Delta) diverged at the P where its line stands</extracomment>
        <translation>%1 divergiert</translation>
    </message>
    <message>
        <source>The inputs are linearly dependent (rank R &lt; P), but the outputs obey the same dependence: a linear memory can still recall every pattern exactly.</source>
        <translation>Die Eingaben sind linear abhängig (Rang R &lt; P), aber die Ausgaben folgen derselben Abhängigkeit: Ein linearer Speicher kann trotzdem jedes Muster exakt abrufen.</translation>
    </message>
    <message>
        <source>Prototypes And Exemplars</source>
        <extracomment>frame title of 280 x 160 pixels, one line: keep within it</extracomment>
        <translation>Prototypen und Exemplare</translation>
    </message>
    <message>
        <source>Noisy Exemplars Of Prototypes</source>
        <extracomment>option of 264 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Verrauschte Exemplare von Prototypen</translation>
    </message>
    <message>
        <source>Prototypes:</source>
        <extracomment>label of 140 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Prototypen:</translation>
    </message>
    <message>
        <source>Exemplars Of Each:</source>
        <extracomment>label of 140 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Je Prototyp:</translation>
    </message>
    <message>
        <source>Noise:</source>
        <extracomment>label of 140 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Rauschen:</translation>
    </message>
    <message>
        <source>Save Prototypes...</source>
        <extracomment>button of 200 x 27 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Prototypen speichern...</translation>
    </message>
    <message>
        <source>Coding Of The Values</source>
        <extracomment>frame title of 280 x 52 pixels, one line: keep within it</extracomment>
        <translation>Kodierung der Werte</translation>
    </message>
    <message>
        <source>As Generated</source>
        <extracomment>option of 120 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Wie erzeugt</translation>
    </message>
    <message>
        <source>0/1</source>
        <extracomment>option of 64 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>0/1</translation>
    </message>
    <message>
        <source>+-1</source>
        <extracomment>option of 64 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>+-1</translation>
    </message>
    <message>
        <source>Generate noisy exemplars of random prototypes</source>
        <translation>Verrauschte Exemplare zufälliger Prototypen erzeugen</translation>
    </message>
    <message>
        <source>Number of prototypes</source>
        <translation>Anzahl der Prototypen</translation>
    </message>
    <message>
        <source>Number of exemplars of each prototype</source>
        <translation>Anzahl der Exemplare je Prototyp</translation>
    </message>
    <message>
        <source>Chance that an exemplar&apos;s value differs from its prototype&apos;s</source>
        <translation>Wahrscheinlichkeit, dass ein Wert eines Exemplars von dem seines Prototyps abweicht</translation>
    </message>
    <message>
        <source>Save the prototypes of the exemplars as a test file</source>
        <translation>Die Prototypen der Exemplare als Testdatei speichern</translation>
    </message>
    <message>
        <source>Values as the generator makes them</source>
        <translation>Werte, wie der Generator sie erzeugt</translation>
    </message>
    <message>
        <source>Values coded as 0 and 1</source>
        <translation>Werte als 0 und 1 kodiert</translation>
    </message>
    <message>
        <source>Values coded as -1 and +1</source>
        <translation>Werte als -1 und +1 kodiert</translation>
    </message>
    <message>
        <source>Save The Prototypes</source>
        <translation>Die Prototypen speichern</translation>
    </message>
    <message>
        <source>There are no prototypes yet: choose Noisy Exemplars Of Prototypes and click Generate first.</source>
        <translation>Es gibt noch keine Prototypen: Wählen Sie zuerst „Verrauschte Exemplare von Prototypen“ und klicken Sie auf „Erzeugen“.</translation>
    </message>
    <message>
        <source>it is the problem&apos;s own file; give the prototypes another name</source>
        <translation>es ist die Datei des Problems selbst; geben Sie den Prototypen einen anderen Namen</translation>
    </message>
    <message>
        <source>The prototypes could not be saved as %1: %2.</source>
        <translation>Die Prototypen konnten nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Eigenvalues And Rates</source>
        <extracomment>label of 280 x 17 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Eigenwerte und Lernraten</translation>
    </message>
    <message>
        <source>Every input is zero: X^T X has no non-zero eigenvalue, and no rate overshoots.</source>
        <translation>Jede Eingabe ist null: X^T X hat keinen Eigenwert ungleich null, und keine Rate schießt über.</translation>
    </message>
    <message>
        <source>Eigenvalues of X^T X: the largest is %1, the smallest non-zero %2, their ratio (the condition number) %3. The Delta rule overshoots pattern by pattern above B = %4, with whole-epoch updates above 2 / lambda_max = %5.</source>
        <translation>Eigenwerte von X^T X: der größte ist %1, der kleinste von null verschiedene %2, ihr Verhältnis (die Konditionszahl) %3. Die Delta-Regel schießt musterweise über B = %4 über, mit Änderungen über die ganze Epoche über 2 / lambda_max = %5.</translation>
    </message>
    <message>
        <source>The problem is too large to work out its eigenvalues here.</source>
        <translation>Das Problem ist zu groß, um seine Eigenwerte hier zu berechnen.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Save The File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Making the report of %1...</source>
        <translation>Bericht über %1 wird erstellt...</translation>
    </message>
    <message>
        <source>Pattern </source>
        <extracomment>begins a row of the report&apos;s tables; the pattern&apos;s number follows</extracomment>
        <translation>Muster </translation>
    </message>
    <message>
        <source>Distributed Associative Memory Program</source>
        <translation>Programm Verteilter Assoziativspeicher</translation>
    </message>
    <message>
        <source>Results Of Training With File: </source>
        <translation>Ergebnisse des Trainings mit Datei: </translation>
    </message>
    <message>
        <source>Date Of Analysis: </source>
        <translation>Datum der Auswertung: </translation>
    </message>
    <message>
        <source>Time Of Analysis: </source>
        <translation>Uhrzeit der Auswertung: </translation>
    </message>
    <message>
        <source>Learning rule: </source>
        <translation>Lernregel: </translation>
    </message>
    <message>
        <source>Learning rate: </source>
        <translation>Lernrate: </translation>
    </message>
    <message>
        <source>Training completed after </source>
        <translation>Training beendet nach </translation>
    </message>
    <message>
        <source> epochs</source>
        <translation> Epochen</translation>
    </message>
    <message>
        <source>Network Responses To Each Input Pattern:</source>
        <translation>Antworten des Netzes auf jedes Eingabemuster:</translation>
    </message>
    <message>
        <source>After training, sum of squared error was: </source>
        <translation>Nach dem Training betrug die Fehlerquadratsumme: </translation>
    </message>
    <message>
        <source>Network Response Errors To Each Input Pattern:</source>
        <translation>Antwortfehler des Netzes für jedes Eingabemuster:</translation>
    </message>
    <message>
        <source>Connection weights from input units (rows) to output units (columns):</source>
        <translation>Verbindungsgewichte von Eingabeeinheiten (Zeilen) zu Ausgabeeinheiten (Spalten):</translation>
    </message>
    <message>
        <source>Out </source>
        <extracomment>a column heading of the weight table: the output unit&apos;s number follows; keep it short</extracomment>
        <translation>Aus </translation>
    </message>
    <message>
        <source>INP </source>
        <extracomment>a row heading of the weight table: the input unit&apos;s number follows; keep it short</extracomment>
        <translation>Ein </translation>
    </message>
    <message>
        <source>The set of input patterns was:</source>
        <translation>Die Menge der Eingabemuster war:</translation>
    </message>
    <message>
        <source>The set of desired outputs was:</source>
        <translation>Die Menge der Soll-Ausgaben war:</translation>
    </message>
    <message>
        <source>Network SSE as a function of sweeps of training was:</source>
        <translation>SSE des Netzes in Abhängigkeit von den Trainingsdurchläufen war:</translation>
    </message>
    <message>
        <source>Sweeps</source>
        <translation>Durchläufe</translation>
    </message>
    <message>
        <source>Network SSE</source>
        <translation>SSE des Netzes</translation>
    </message>
</context>
<context>
    <name>SaveResults</name>
    <message>
        <source>Save Results To A Text File -- Orvane Neural Network Code</source>
        <translation>Ergebnisse in einer Textdatei speichern -- Orvane Neural Network Code</translation>
    </message>
    <message>
        <source>Orvane Distributed Associative Memory Program 2003 Edition</source>
        <extracomment>label of 465 x 89 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Orvane-Programm Verteilter Assoziativspeicher, Edition 2003</translation>
    </message>
    <message>
        <source>Choose The Name Of The File To Be Saved</source>
        <extracomment>label of 249 x 49 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Den Namen der zu speichernden Datei wählen</translation>
    </message>
    <message>
        <source>Choose The Properties To Save In The File</source>
        <extracomment>label of 249 x 49 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Die Inhalte wählen, die in der Datei gespeichert werden</translation>
    </message>
    <message>
        <source>Create A New Directory</source>
        <extracomment>button of 152 x 24 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Neues Verzeichnis</translation>
    </message>
    <message>
        <source>Create A New Filename</source>
        <extracomment>button of 152 x 24 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Neuer Dateiname</translation>
    </message>
    <message>
        <source>Name Of File To Be Saved:</source>
        <extracomment>label of 265 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Zu speichernde Datei:</translation>
    </message>
    <message>
        <source>General Information (Training info etc.)</source>
        <translation>Allgemeines (Trainingsangaben usw.)</translation>
    </message>
    <message>
        <source>Network Responses</source>
        <translation>Antworten des Netzes</translation>
    </message>
    <message>
        <source>Network Errors</source>
        <translation>Fehler des Netzes</translation>
    </message>
    <message>
        <source>Connection Weights</source>
        <translation>Verbindungsgewichte</translation>
    </message>
    <message>
        <source>Input Patterns</source>
        <translation>Eingabemuster</translation>
    </message>
    <message>
        <source>Output Patterns</source>
        <translation>Ausgabemuster</translation>
    </message>
    <message>
        <source>Network SSE As A Function Of Sweeps</source>
        <translation>SSE des Netzes über den Durchläufen</translation>
    </message>
    <message>
        <source>Save The File</source>
        <extracomment>button of 152 x 48 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Drive of the report</source>
        <translation>Laufwerk des Berichts</translation>
    </message>
    <message>
        <source>Folder of the report</source>
        <translation>Ordner des Berichts</translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>Berichtsdatei</translation>
    </message>
    <message>
        <source>Click a file to save the report under its name</source>
        <translation>Klicken Sie eine Datei an, um den Bericht unter ihrem Namen zu speichern</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>Das Verzeichnis %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Directory Not Readable</source>
        <translation>Verzeichnis nicht lesbar</translation>
    </message>
    <message>
        <source>Enter name of file to save:</source>
        <translation>Name der zu speichernden Datei:</translation>
    </message>
    <message>
        <source>Name File</source>
        <translation>Datei benennen</translation>
    </message>
    <message>
        <source>Enter name of directory:</source>
        <translation>Name des Verzeichnisses:</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <translation>Verzeichnis anlegen</translation>
    </message>
    <message>
        <source>Cannot create the directory %1: %2.</source>
        <translation>Das Verzeichnis %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>This is not a valid directory name</source>
        <translation>Das ist kein gültiger Verzeichnisname</translation>
    </message>
    <message>
        <source>A directory of that name exists</source>
        <translation>Ein Verzeichnis dieses Namens existiert</translation>
    </message>
    <message>
        <source>A file of that name exists</source>
        <translation>Eine Datei dieses Namens existiert</translation>
    </message>
    <message>
        <source>File already exists -- overwrite it?</source>
        <translation>Die Datei existiert bereits -- überschreiben?</translation>
    </message>
    <message>
        <source>Pre-existing Filename</source>
        <translation>Vorhandener Dateiname</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2.</source>
        <translation>Der Bericht konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>It is the loaded training file %1; give the file another name</source>
        <translation>Es ist die geladene Trainingsdatei %1; geben Sie der Datei einen anderen Namen</translation>
    </message>
    <message>
        <source>It is the loaded training file %1; give the report another name</source>
        <translation>Es ist die geladene Trainingsdatei %1; geben Sie dem Bericht einen anderen Namen</translation>
    </message>
    <message>
        <source>: scroll sideways</source>
        <translation>: seitwärts blättern</translation>
    </message>
    <message>
        <source>: scroll up and down</source>
        <translation>: auf und ab blättern</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>ein Verzeichnis</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>ein FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>A directory of that name exists</source>
        <translation>Ein Verzeichnis dieses Namens existiert</translation>
    </message>
    <message>
        <source>It is %1, not a regular file</source>
        <translation>Es ist %1, keine reguläre Datei</translation>
    </message>
    <message>
        <source>It leads to %1, which is %2, not a regular file</source>
        <translation>Es führt zu %1, das %2 ist, keine reguläre Datei</translation>
    </message>
    <message>
        <source>No such directory</source>
        <translation>Kein solches Verzeichnis</translation>
    </message>
    <message>
        <source>It is the same file as %1</source>
        <translation>Es ist dieselbe Datei wie %1</translation>
    </message>
    <message>
        <source>The file was replaced while the report was written</source>
        <translation>Die Datei wurde ersetzt, während der Bericht geschrieben wurde</translation>
    </message>
    <message>
        <source>Mnemra Razu: watch a distributed associative memory learn. Free for teaching.</source>
        <translation>Mnemra Razu: einem verteilten Assoziativspeicher beim Lernen zusehen. Frei für den Unterricht.</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>the accessible name of an up-down control&apos;s upper arrow</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>the accessible name of an up-down control&apos;s lower arrow</extracomment>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Kein Verzeichnis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No printer is chosen as the default printer, so nothing was printed.<byte value="xd"/>Make one of the installed printers the default and try again.</source>
        <translation>Kein Drucker ist als Standarddrucker gewählt, daher wurde nichts gedruckt.<byte value="xd"/>Machen Sie einen der installierten Drucker zum Standard und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No printer is installed, so nothing was printed.<byte value="xd"/>Install a printer (or make one the default) and try again.</source>
        <translation>Kein Drucker ist installiert, daher wurde nichts gedruckt.<byte value="xd"/>Installieren Sie einen Drucker (oder machen Sie einen zum Standard) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job, so nothing was printed.</source>
        <translation>Der Drucker &quot;%1&quot; konnte den Druckauftrag nicht beginnen, daher wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>The print job failed, so nothing was printed.</source>
        <translation>Der Druckauftrag schlug fehl, daher wurde nichts gedruckt.</translation>
    </message>
    <message>
        <source>Scroll the screen sideways</source>
        <translation>Den Bildschirm seitwärts blättern</translation>
    </message>
    <message>
        <source>Scroll the screen up and down</source>
        <translation>Den Bildschirm auf und ab blättern</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>the number of output units</source>
        <translation>die Anzahl der Ausgabeeinheiten</translation>
    </message>
    <message>
        <source>the second header value</source>
        <translation>der zweite Wert des Dateikopfs</translation>
    </message>
    <message>
        <source>the number of input units</source>
        <translation>die Anzahl der Eingabeeinheiten</translation>
    </message>
    <message>
        <source>the number of patterns</source>
        <translation>die Anzahl der Muster</translation>
    </message>
    <message>
        <source>input value %1 of pattern %2</source>
        <translation>Eingabewert %1 von Muster %2</translation>
    </message>
    <message>
        <source>desired output %1 of pattern %2</source>
        <translation>Soll-Ausgabe %1 von Muster %2</translation>
    </message>
    <message>
        <source>is too large for a whole number</source>
        <translation>ist zu groß für eine ganze Zahl</translation>
    </message>
    <message>
        <source>is negative, so it cannot be a count</source>
        <translation>ist negativ und kann daher keine Anzahl sein</translation>
    </message>
    <message>
        <source>it is too large for the memory</source>
        <translation>sie ist zu groß für den Arbeitsspeicher</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>is not a number: </source>
        <translation>ist keine Zahl: </translation>
    </message>
    <message>
        <source>is too large to be held as a number: </source>
        <translation>ist zu groß, um als Zahl gehalten zu werden: </translation>
    </message>
    <message>
        <source>is missing: the file ends after %1 of the %2 %3</source>
        <translation>fehlt: Die Datei endet nach %1 von %2 %3</translation>
    </message>
    <message>
        <source>header values</source>
        <translation>Werten des Dateikopfs</translation>
    </message>
    <message>
        <source>values the header announces</source>
        <translation>Werten, die der Dateikopf ankündigt</translation>
    </message>
    <message>
        <source>is %1, more than the largest count, %2</source>
        <translation>ist %1, mehr als die größte Anzahl, %2</translation>
    </message>
    <message>
        <source>announces %1 values, but the file is too short to hold them</source>
        <translation>kündigt %1 Werte an, aber die Datei ist zu kurz, um sie zu enthalten</translation>
    </message>
    <message>
        <source>The training file &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Die Trainingsdatei &quot;%1&quot; konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>The training file &quot;%1&quot; could not be opened: %2.</source>
        <translation>Die Trainingsdatei &quot;%1&quot; konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The training file &quot;%1&quot; could not be loaded: %2 (line %3, column %4) %5.</source>
        <translation>Die Trainingsdatei &quot;%1&quot; konnte nicht geladen werden: %2 (Zeile %3, Spalte %4) %5.</translation>
    </message>
    <message>
        <source>Raise the %1</source>
        <extracomment>the up arrow beside a box; %1 is what the box sets, its first letter in lower case unless the sentence starts with it (then it keeps its capital, as German nouns do: &quot;%1 erhöhen&quot;)</extracomment>
        <translation>%1 erhöhen</translation>
    </message>
    <message>
        <source>Lower the %1</source>
        <extracomment>the down arrow beside a box; %1 is what the box sets, its first letter in lower case unless the sentence starts with it (then it keeps its capital, as German nouns do: &quot;%1 verringern&quot;)</extracomment>
        <translation>%1 verringern</translation>
    </message>
    <message>
        <source>The test file &quot;%1&quot; could not be opened: %2.</source>
        <translation>Die Testdatei &quot;%1&quot; konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The test file &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Die Testdatei &quot;%1&quot; konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>The test file &quot;%1&quot; could not be loaded: %2 (line %3, column %4) %5.</source>
        <translation>Die Testdatei &quot;%1&quot; konnte nicht geladen werden: %2 (Zeile %3, Spalte %4) %5.</translation>
    </message>
    <message>
        <source>The later file &quot;%1&quot; could not be opened: %2.</source>
        <translation>Die spätere Datei &quot;%1&quot; konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>The later file &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Die spätere Datei &quot;%1&quot; konnte nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>The later file &quot;%1&quot; could not be loaded: %2 (line %3, column %4) %5.</source>
        <translation>Die spätere Datei &quot;%1&quot; konnte nicht geladen werden: %2 (Zeile %3, Spalte %4) %5.</translation>
    </message>
</context>
<context>
    <name>TestDAM</name>
    <message>
        <source>No method for continuing has been selected!</source>
        <translation>Es wurde keine Art des Weitertrainierens gewählt!</translation>
    </message>
    <message>
        <source>Testing The Distributed Associative Memory -- Orvane Neural Network Code</source>
        <translation>Den verteilten Assoziativspeicher testen -- Orvane Neural Network Code</translation>
    </message>
    <message>
        <source>Choose A Method For Examining Network Performance By Double-Clicking One Of The List Items Below:</source>
        <extracomment>label of 368 x 72 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Wählen Sie eine Art, die Leistung des Netzes zu untersuchen, per Doppelklick auf einen Eintrag der Liste unten:</translation>
    </message>
    <message>
        <source>Choose A Method For Continuing Training By Double-Clicking One Of The List Items Below:</source>
        <extracomment>label of 368 x 48 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Wählen Sie eine Art des Weitertrainierens per Doppelklick auf einen Eintrag der Liste unten:</translation>
    </message>
    <message>
        <source>Or....</source>
        <extracomment>label of 56 x 32 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Oder:</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <extracomment>button of 130 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Ways of examining the network</source>
        <translation>Arten, das Netz zu untersuchen</translation>
    </message>
    <message>
        <source>Double-click an item, or press Enter on it, to open it</source>
        <translation>Doppelklicken Sie einen Eintrag oder drücken Sie darauf die Eingabetaste, um ihn zu öffnen</translation>
    </message>
    <message>
        <source>Ways of continuing training</source>
        <translation>Arten, das Training fortzusetzen</translation>
    </message>
    <message>
        <source>Double-click an item, or press Enter on it, to choose it</source>
        <translation>Doppelklicken Sie einen Eintrag oder drücken Sie darauf die Eingabetaste, um ihn zu wählen</translation>
    </message>
    <message>
        <source>Probe Network Responses To Selected Patterns</source>
        <translation>Antworten des Netzes auf Muster prüfen</translation>
    </message>
    <message>
        <source>Save Summary As A Text File</source>
        <translation>Zusammenfassung als Textdatei speichern</translation>
    </message>
    <message>
        <source>Plot SSE By Sweeps</source>
        <translation>SSE über den Durchläufen zeichnen</translation>
    </message>
    <message>
        <source>Examine The Weights</source>
        <translation>Die Gewichte untersuchen</translation>
    </message>
    <message>
        <source>Explore The Memory</source>
        <translation>Den Speicher erkunden</translation>
    </message>
    <message>
        <source>Reset Weights And Train Again</source>
        <translation>Gewichte zurücksetzen und neu trainieren</translation>
    </message>
    <message>
        <source>Keep Current Weights And Continue Training</source>
        <translation>Gewichte behalten und weitertrainieren</translation>
    </message>
    <message>
        <source>Train A New Network On A New Problem</source>
        <translation>Ein neues Netz auf ein neues Problem trainieren</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Train On Another File, Keeping The Weights</source>
        <extracomment>button of 272 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Mit anderer Datei weitertrainieren, Gewichte behalten</translation>
    </message>
    <message>
        <source>Training files (*.net)</source>
        <translation>Trainingsdateien (*.net)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The chart keeps at most %1 runs: the SSE of the final weights on %2 is not drawn while it is forgotten. Remove a kept run on the chart screen to make room.</source>
        <translation>Das Diagramm behält höchstens %1 Läufe: Die SSE der Endgewichte auf %2 wird nicht gezeichnet, während sie vergessen wird. Entfernen Sie im Diagrammbildschirm einen behaltenen Lauf, um Platz zu schaffen.</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <source>%1 is too large for the memory.</source>
        <translation>%1 ist zu groß für den Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>%1 has %2 input and %3 output units, the memory %4 input and %5 output units: only a file of the memory&apos;s sizes can be recalled or trained on with its weights.</source>
        <translation>%1 hat %2 Eingabe- und %3 Ausgabeeinheiten, der Speicher %4 Eingabe- und %5 Ausgabeeinheiten: Nur eine Datei mit den Größen des Speichers kann mit seinen Gewichten abgerufen oder weitertrainiert werden.</translation>
    </message>
</context>
<context>
    <name>Theory</name>
    <message>
        <source>The predicted SSE is worked out for the Delta rule only.</source>
        <translation>Die vorhergesagte SSE wird nur für die Delta-Regel berechnet.</translation>
    </message>
    <message>
        <source>The predicted SSE is worked out for whole-epoch updates only.</source>
        <translation>Die vorhergesagte SSE wird nur für Aktualisierungen je ganzer Epoche berechnet.</translation>
    </message>
    <message>
        <source>The predicted SSE starts from zero weights, not from a memory trained on other files.</source>
        <translation>Die vorhergesagte SSE beginnt bei Nullgewichten, nicht bei einem Speicher, der auf anderen Dateien trainiert wurde.</translation>
    </message>
    <message>
        <source>The problem has more than %1 inputs and more than %1 patterns: its least-squares memory and eigenvalues would take too long to work out.</source>
        <translation>Das Problem hat mehr als %1 Eingaben und mehr als %1 Muster: Sein Kleinste-Quadrate-Speicher und seine Eigenwerte zu berechnen, würde zu lange dauern.</translation>
    </message>
    <message>
        <source>Eigenvalues of X^T X: largest %1, smallest non-zero %2, condition number %3.</source>
        <translation>Eigenwerte von X^T X: größter %1, kleinster von null verschiedener %2, Konditionszahl %3.</translation>
    </message>
    <message>
        <source>Rate bounds of the Delta rule: %1 pattern by pattern (B = 2 / max ||x||^2), %2 for whole-epoch updates (2 / the largest eigenvalue).</source>
        <translation>Grenzen der Lernrate der Delta-Regel: %1 Muster für Muster (B = 2 / max ||x||^2), %2 bei Aktualisierung je ganzer Epoche (2 / größter Eigenwert).</translation>
    </message>
    <message>
        <source>The least-squares memory W = D X+: of all linear memories the one of least SSE, and of those the one of shortest weights.</source>
        <translation>Der Kleinste-Quadrate-Speicher W = D X+: von allen linearen Speichern der mit der kleinsten SSE, und unter diesen der mit den kürzesten Gewichten.</translation>
    </message>
    <message>
        <source>Rank of the inputs: %1 of %2 patterns (singular values above %3 times the largest count).</source>
        <translation>Rang der Eingaben: %1 von %2 Mustern (es zählen Singulärwerte über dem %3-fachen des größten).</translation>
    </message>
    <message>
        <source>Least SSE: %1 (zero weights: %2).</source>
        <translation>Kleinste SSE: %1 (Nullgewichte: %2).</translation>
    </message>
    <message>
        <source>Distance of the trained weights to the least-squares weights: %1.</source>
        <translation>Abstand der trainierten Gewichte zu den Kleinste-Quadrate-Gewichten: %1.</translation>
    </message>
    <message>
        <source>Give at least one number of exemplars per prototype.</source>
        <translation>Geben Sie mindestens eine Anzahl von Exemplaren je Prototyp an.</translation>
    </message>
    <message>
        <source>A curve takes at most %1 numbers of exemplars per prototype.</source>
        <translation>Eine Kurve nimmt höchstens %1 Anzahlen von Exemplaren je Prototyp.</translation>
    </message>
    <message>
        <source>The exemplars per prototype must be whole numbers from 1 to %1.</source>
        <translation>Die Exemplare je Prototyp müssen ganze Zahlen von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>The fresh exemplars per prototype must be a whole number from 1 to %1.</source>
        <translation>Die frischen Exemplare je Prototyp müssen eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>The number of trials must be a whole number from 1 to %1.</source>
        <translation>Die Zahl der Versuche muss eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>The learning rate must be a number of at least 0.</source>
        <translation>Die Lernrate muss eine Zahl von mindestens 0 sein.</translation>
    </message>
    <message>
        <source>The Delta rule&apos;s epochs must be a whole number from 1 to %1.</source>
        <translation>Die Epochen der Delta-Regel müssen eine ganze Zahl von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>At rate %1 an epoch multiplies the SSE, in the long run, by at most %2 for whole-epoch updates (max |1 - rate lambda|^2) and by %3 pattern by pattern (the squared spectral radius of the epoch&apos;s map on the span of the inputs); above 1 it grows.</source>
        <translation>Bei Lernrate %1 multipliziert eine Epoche die SSE auf lange Sicht mit höchstens %2 bei Aktualisierung je ganzer Epoche (max |1 - Rate lambda|^2) und mit %3 Muster für Muster (das Quadrat des Spektralradius der Abbildung einer Epoche auf dem Spann der Eingaben); über 1 wächst sie.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Language</source>
        <extracomment>the label of the page&apos;s choice of language</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Open A Training File...</source>
        <extracomment>the button that opens a training file from the student&apos;s disk</extracomment>
        <translation>Trainingsdatei öffnen...</translation>
    </message>
    <message>
        <source>Or drop a training file (.net) onto this box.</source>
        <extracomment>beside the button: a file dragged from the desktop onto the training file&apos;s part of the page</extracomment>
        <translation>Oder ziehen Sie eine Trainingsdatei (.net) auf dieses Feld.</translation>
    </message>
    <message>
        <source>Input unit %1 of the cue: %2</source>
        <extracomment>the accessible name of a value of the cue on the exploring part: %1 its input unit, %2 its value; a click changes it</extracomment>
        <translation>Eingabeeinheit %1 des Hinweisreizes: %2</translation>
    </message>
    <message>
        <source>negated by a click</source>
        <extracomment>after a cue value&apos;s name, in brackets: a click has negated it</extracomment>
        <translation>per Klick negiert</translation>
    </message>
    <message>
        <source>set to 0 by a click</source>
        <extracomment>after a cue value&apos;s name, in brackets: a click has set it to 0</extracomment>
        <translation>per Klick auf 0 gesetzt</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <extracomment>the button that writes the page&apos;s state (problem, settings, open section) into the address and copies it</extracomment>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>The link to this page&apos;s state is on the clipboard and in the address bar.</source>
        <extracomment>after Copy Link, when the browser let the page write to the clipboard</extracomment>
        <translation>Der Link zum Zustand dieser Seite ist in der Zwischenablage und in der Adressleiste.</translation>
    </message>
    <message>
        <source>The link to this page&apos;s state is in the address bar: copy it from there.</source>
        <extracomment>after Copy Link, when the browser did not let the page write to the clipboard</extracomment>
        <translation>Der Link zum Zustand dieser Seite steht in der Adressleiste: Kopieren Sie ihn von dort.</translation>
    </message>
    <message>
        <source>Part of the address was ignored: %1.</source>
        <extracomment>the page was opened from a link with parts it cannot use; %1 lists them as the address has them (name=value, separated by commas)</extracomment>
        <translation>Ein Teil der Adresse wurde ignoriert: %1.</translation>
    </message>
    <message>
        <source>Save Every Run...</source>
        <extracomment>the button that saves the kept runs and this one in one CSV file (columns run, label, epoch, sse)</extracomment>
        <translation>Alle Läufe speichern...</translation>
    </message>
    <message>
        <source>The page&apos;s engine could not answer: %1</source>
        <extracomment>a request to the page&apos;s engine (in the browser&apos;s background worker) failed with no failure of the memory&apos;s own; %1 is the reason as the browser or the engine gave it</extracomment>
        <translation>Der Rechenkern der Seite konnte nicht antworten: %1</translation>
    </message>
    <message>
        <source>Or drop a test file (.net) onto this box.</source>
        <extracomment>beside the button that opens a test file: a file dragged from the desktop onto the probe&apos;s part of the page</extracomment>
        <translation>Oder ziehen Sie eine Testdatei (.net) auf dieses Feld.</translation>
    </message>
    <message>
        <source>Save The Test File&apos;s Recall...</source>
        <extracomment>the button that saves every test pattern&apos;s recall in one CSV file (columns pattern, sse, cosine, recalled_as)</extracomment>
        <translation>Abruf der Testdatei speichern...</translation>
    </message>
    <message>
        <source>Save The SSE After Every Stage...</source>
        <extracomment>the button that saves, after each file trained in turn, the SSE of the final weights on every file (columns stage, trained_file, tested_file, sse)</extracomment>
        <translation>SSE nach jeder Trainingsphase speichern...</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move along the printouts; the line under the chart names the one reached.</source>
        <extracomment>read out with the SSE chart when it has the keyboard&apos;s focus: the keys that move its cursor from printout to printout, whose epoch and SSE the line under the chart then says</extracomment>
        <translation>Die Pfeiltasten, Pos1, Ende, Bild auf und Bild ab wandern durch die Zwischenstände; die Zeile unter dem Diagramm nennt den erreichten.</translation>
    </message>
    <message>
        <source>For P = 1 to the largest, a fresh memory stores the first P patterns: once by one Hebb epoch, once by the Delta rule at the rate for at most the epochs given. Generated pools are random ±1 patterns of the units given, one pool a trial, drawn from the seed.</source>
        <extracomment>the capacity run&apos;s hint on the page, under its boxes: how a run stores and where the random pools come from</extracomment>
        <translation>Für P = 1 bis zum größten speichert ein neuer Speicher die ersten P Muster: einmal mit einer Hebb-Epoche, einmal mit der Delta-Regel (Rate, höchstens so viele Epochen). Erzeugte Vorräte: zufällige ±1-Muster der angegebenen Einheiten, ein Vorrat je Wiederholung, gezogen aus dem Seed.</translation>
    </message>
    <message>
        <source>A run is under way: stop it before you load another problem.</source>
        <extracomment>said on the page when a training file is opened, dropped or handed over by the problem editor while a run goes on</extracomment>
        <translation>Ein Lauf ist im Gange: Halten Sie ihn an, bevor Sie ein anderes Problem laden.</translation>
    </message>
    <message>
        <source>This run went on from the weights another file left, not from zero weights as a new network does.</source>
        <extracomment>the SSE chart&apos;s note under its legend of kept runs after Train On Another File, Keeping The Weights, in place of the note that every run starts from zero weights</extracomment>
        <translation>Dieser Lauf ging von den Gewichten aus, die eine andere Datei hinterließ, nicht von Nullgewichten wie ein neues Netz.</translation>
    </message>
    <message>
        <source>How Noisy Exemplars Teach Their Prototypes</source>
        <extracomment>the generalisation curve&apos;s part of the page: its heading</extracomment>
        <translation>Wie verrauschte Exemplare ihre Prototypen lehren</translation>
    </message>
    <message>
        <source>Exemplars Per Prototype:</source>
        <extracomment>the generalisation curve: the box of the numbers of exemplars per prototype, one point of the curve each (2,4,8 or FIRST:LAST:STEP)</extracomment>
        <translation>Exemplare je Prototyp:</translation>
    </message>
    <message>
        <source>Fresh Exemplars:</source>
        <extracomment>the generalisation curve: the box of the fresh exemplars of each prototype, never trained on</extracomment>
        <translation>Neue Exemplare:</translation>
    </message>
    <message>
        <source>Each trial draws prototypes from the seed and, for each number of exemplars per prototype, noisy exemplars of them (each input value negated at the noise&apos;s chance). A fresh memory trains on the exemplars by one Hebb epoch, by the Delta rule at the rate for the epochs given, and as the least-squares memory, and answers the prototypes it never saw. Exemplars per prototype: 2,4,8 or a range FIRST:LAST:STEP.</source>
        <extracomment>the generalisation curve&apos;s hint under its boxes</extracomment>
        <translation>Jede Wiederholung zieht Prototypen aus dem Startwert und zu jeder Anzahl von Exemplaren je Prototyp verrauschte Exemplare davon (jeder Eingabewert mit der Wahrscheinlichkeit des Rauschens negiert). Ein frisches Gedächtnis lernt die Exemplare mit einer Hebb-Epoche, mit der Delta-Regel zur Rate für die angegebenen Epochen und als Gedächtnis der kleinsten Quadrate und beantwortet die Prototypen, die es nie sah. Exemplare je Prototyp: 2,4,8 oder ein Bereich ERSTE:LETZTE:SCHRITT.</translation>
    </message>
    <message>
        <source>Measure how well the memory answers the prototypes</source>
        <extracomment>the generalisation curve: the button&apos;s description</extracomment>
        <translation>Messen, wie gut das Gedächtnis die Prototypen beantwortet</translation>
    </message>
    <message>
        <source>Measure draws here the mean cosine of the prototypes against the exemplars per prototype, for the Hebb rule, the Delta rule and the least-squares memory.</source>
        <extracomment>the generalisation curve: what the chart&apos;s place says before a curve</extracomment>
        <translation>Messen zeichnet hier den mittleren Kosinus der Prototypen über den Exemplaren je Prototyp, für die Hebb-Regel, die Delta-Regel und das Gedächtnis der kleinsten Quadrate.</translation>
    </message>
    <message>
        <source>Mean Cosine Of The Prototypes Against The Exemplars Per Prototype</source>
        <extracomment>the generalisation curve&apos;s chart: its title</extracomment>
        <translation>Mittlerer Kosinus der Prototypen über den Exemplaren je Prototyp</translation>
    </message>
    <message>
        <source>Exemplars per prototype</source>
        <extracomment>the generalisation curve&apos;s chart: the horizontal axis</extracomment>
        <translation>Exemplare je Prototyp</translation>
    </message>
    <message>
        <source>Mean cosine of the prototypes</source>
        <extracomment>the generalisation curve&apos;s chart: the vertical axis</extracomment>
        <translation>Mittlerer Kosinus der Prototypen</translation>
    </message>
    <message>
        <source>Hebb rule</source>
        <extracomment>the generalisation curve&apos;s chart: the legend&apos;s entry of the Hebb rule</extracomment>
        <translation>Hebb-Regel</translation>
    </message>
    <message>
        <source>Delta rule</source>
        <extracomment>the generalisation curve&apos;s chart: the legend&apos;s entry of the Delta rule</extracomment>
        <translation>Delta-Regel</translation>
    </message>
    <message>
        <source>Least-squares memory</source>
        <extracomment>the generalisation curve&apos;s chart: the legend&apos;s entry of the least-squares memory W = D X+</extracomment>
        <translation>Gedächtnis der kleinsten Quadrate</translation>
    </message>
    <message>
        <source>Training on the exemplars, trial by trial...</source>
        <extracomment>the generalisation curve&apos;s progress while it runs</extracomment>
        <translation>Lernen der Exemplare, Wiederholung für Wiederholung...</translation>
    </message>
    <message>
        <source>Save the generalisation curve&apos;s data</source>
        <extracomment>the generalisation curve&apos;s Save Data button: its description</extracomment>
        <translation>Die Daten der Generalisierungskurve speichern</translation>
    </message>
    <message>
        <source>The exemplars per prototype are a list of whole numbers such as 2,4,8 or a range FIRST:LAST:STEP.</source>
        <extracomment>the generalisation curve: the box of the numbers of exemplars per prototype holds no such list</extracomment>
        <translation>Die Exemplare je Prototyp sind eine Liste ganzer Zahlen wie 2,4,8 oder ein Bereich ERSTE:LETZTE:SCHRITT.</translation>
    </message>
    <message>
        <source>The Delta rule diverged at %1 exemplars per prototype: its rate %2 is above what those patterns bear (bound B = %3).</source>
        <extracomment>the generalisation curve: the Delta rule overflowed at a count; %1 is the count of exemplars per prototype, %2 the rate, %3 the rate bound 2 / max ||x||^2 of those patterns</extracomment>
        <translation>Die Delta-Regel divergierte bei %1 Exemplaren je Prototyp: ihre Rate %2 liegt über dem, was diese Muster tragen (Schranke B = %3).</translation>
    </message>
    <message>
        <source>The generalisation curve could not be measured: %1.</source>
        <extracomment>the generalisation curve could not be measured; %1 is the reason</extracomment>
        <translation>Die Generalisierungskurve konnte nicht gemessen werden: %1.</translation>
    </message>
</context>
<context>
    <name>editor::CosineMap</name>
    <message>
        <source>Patterns %1 and %2: cosine %3</source>
        <translation>Muster %1 und %2: Kosinus %3</translation>
    </message>
</context>
<context>
    <name>editor::PatternGrid</name>
    <message>
        <source>The problem has no patterns.</source>
        <translation>Das Problem hat keine Muster.</translation>
    </message>
    <message>
        <source>Patterns of more than %1 units a side are made with the generators.</source>
        <translation>Muster mit mehr als %1 Einheiten je Seite werden mit den Generatoren erzeugt.</translation>
    </message>
    <message>
        <source>Input Of Pattern %1</source>
        <translation>Eingabe von Muster %1</translation>
    </message>
    <message>
        <source>Desired Output Of Pattern %1</source>
        <translation>Soll-Ausgabe von Muster %1</translation>
    </message>
    <message>
        <source>Black +1, white -1, grey 0. Click a cell, or type a number into it.</source>
        <extracomment>the key under the editor&apos;s grids, about 360 pixels wide: keep it short</extracomment>
        <translation>Schwarz +1, weiß -1, grau 0. Zelle anklicken oder eine Zahl hineintippen.</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Eingabe %1</translation>
    </message>
    <message>
        <source>Desired output %1</source>
        <translation>Soll-Ausgabe %1</translation>
    </message>
</context>
<context>
    <name>problems::ProblemDocument</name>
    <message>
        <source>Set a value</source>
        <translation>Einen Wert setzen</translation>
    </message>
    <message>
        <source>Change the sizes</source>
        <translation>Die Größen ändern</translation>
    </message>
    <message>
        <source>Add a pattern</source>
        <translation>Ein Muster hinzufügen</translation>
    </message>
    <message>
        <source>Remove a pattern</source>
        <translation>Ein Muster löschen</translation>
    </message>
    <message>
        <source>Duplicate a pattern</source>
        <translation>Ein Muster kopieren</translation>
    </message>
    <message>
        <source>Move a pattern</source>
        <translation>Ein Muster verschieben</translation>
    </message>
</context>
</TS>

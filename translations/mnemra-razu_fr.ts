<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Batch</name>
    <message>
        <source>The training file %1 is given twice; give it once.</source>
        <translation>Le fichier d&apos;apprentissage %1 est donné deux fois&#xa0;; donnez-le une seule fois.</translation>
    </message>
    <message>
        <source>%1 and %2 are one training file; give it once.</source>
        <translation>%1 et %2 sont un seul et même fichier d&apos;apprentissage&#xa0;; donnez-le une seule fois.</translation>
    </message>
    <message>
        <source>--lang needs a language code, such as de or fr.</source>
        <translation>--lang demande un code de langue, par exemple de ou fr.</translation>
    </message>
    <message>
        <source>%1 is given twice.</source>
        <translation>%1 est donné deux fois.</translation>
    </message>
    <message>
        <source>%1 could not be saved: the picture could not be drawn; none of its outputs was written.</source>
        <translation>%1 n&apos;a pas pu être enregistré&#xa0;: l&apos;image n&apos;a pas pu être dessinée&#xa0;; aucune de ses sorties n&apos;a été écrite.</translation>
    </message>
    <message>
        <source>The settings were refused.</source>
        <translation>Les réglages ont été refusés.</translation>
    </message>
    <message>
        <source>none of its outputs was written</source>
        <translation>aucune de ses sorties n&apos;a été écrite</translation>
    </message>
    <message>
        <source>%1 of its %2 outputs were written</source>
        <translation>%1 de ses %2 sorties ont été écrites</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2; %3.</source>
        <translation>%1 n&apos;a pas pu être enregistré&#xa0;: %2&#xa0;; %3.</translation>
    </message>
    <message>
        <source>%1: %2, total SSE %3
</source>
        <translation>%1&#xa0;: %2, SCE totale %3
</translation>
    </message>
    <message>
        <source>%1: %2 epochs, total SSE %3
</source>
        <translation>%1&#xa0;: %2 époques, SCE totale %3
</translation>
    </message>
    <message>
        <source>The folder %1 of the output %2 does not exist; create it first.</source>
        <translation>Le dossier %1 de la sortie %2 n&apos;existe pas&#xa0;; créez-le d&apos;abord.</translation>
    </message>
    <message>
        <source>The output %1 cannot be saved: %2.</source>
        <translation>La sortie %1 ne peut pas être enregistrée&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The output %1 is the training file %2; give the output another name.</source>
        <translation>La sortie %1 est le fichier d&apos;apprentissage %2&#xa0;; donnez un autre nom à la sortie.</translation>
    </message>
    <message>
        <source>The outputs %1 and %2 are one file; give them different names.</source>
        <translation>Les sorties %1 et %2 sont un seul et même fichier&#xa0;; donnez-leur des noms différents.</translation>
    </message>
    <message>
        <source>The output %1 of %2 and the output %3 of %4 are one file; give the training files different names.</source>
        <translation>La sortie %1 de %2 et la sortie %3 de %4 sont un seul et même fichier&#xa0;; donnez des noms différents aux fichiers d&apos;apprentissage.</translation>
    </message>
    <message>
        <source>Unexpected argument &quot;%1&quot;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 needs a value.</source>
        <translation>%1 demande une valeur.</translation>
    </message>
    <message>
        <source>%1 needs a file name.</source>
        <translation>%1 demande un nom de fichier.</translation>
    </message>
    <message>
        <source>%1 needs a number of at least 0, not &quot;%2&quot;.</source>
        <translation>%1 demande un nombre supérieur ou égal à 0, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>%1 needs a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>%1 demande un nombre entier de %2 à %3, pas «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>--capacity needs the pool: --batch FILE.net, or --inputs and --outputs for random +-1 patterns.</source>
        <translation>--capacity demande le réservoir de motifs&#xa0;: --batch FILE.net, ou --inputs et --outputs pour des motifs aléatoires de +-1.</translation>
    </message>
    <message>
        <source>Random pools need both --inputs and --outputs.</source>
        <translation>Les réservoirs aléatoires demandent à la fois --inputs et --outputs.</translation>
    </message>
    <message>
        <source>--trials goes with random pools: a training file&apos;s patterns are one pool.</source>
        <translation>--trials ne va qu&apos;avec les réservoirs aléatoires&#xa0;: les motifs d&apos;un fichier d&apos;apprentissage forment un seul réservoir.</translation>
    </message>
    <message>
        <source>--capacity needs --max-patterns.</source>
        <translation>--capacity demande --max-patterns.</translation>
    </message>
    <message>
        <source>--capacity needs --capacity-csv to write its curve to.</source>
        <translation>--capacity demande --capacity-csv pour y écrire sa courbe.</translation>
    </message>
    <message>
        <source>The capacity run is too large for the memory.</source>
        <translation>Le calcul de capacité est trop grand pour la mémoire disponible.</translation>
    </message>
    <message>
        <source>%1: %2 pattern counts, hebb and delta</source>
        <translation>%1&#xa0;: %2 nombres de motifs, hebb et delta</translation>
    </message>
    <message>
        <source>--run goes with --compare.</source>
        <translation>--run va avec --compare.</translation>
    </message>
    <message>
        <source>--compare needs at least one --run RULE:RATE.</source>
        <translation>--compare demande au moins un --run RULE:RATE.</translation>
    </message>
    <message>
        <source>--compare takes at most %1 runs.</source>
        <translation>--compare accepte au plus %1 essais.</translation>
    </message>
    <message>
        <source>With --compare each --run gives the rule and the rate, not %1.</source>
        <translation>Avec --compare, chaque --run donne la règle et le taux, pas %1.</translation>
    </message>
    <message>
        <source>%1 does not go with --compare.</source>
        <translation>%1 ne va pas avec --compare.</translation>
    </message>
    <message>
        <source>Mnemra Razu: watch a distributed associative memory learn.

Without arguments the program starts on its start screen.

</source>
        <translation>Mnemra Razu&#xa0;: regardez apprendre une mémoire associative distribuée.

Sans argument, le programme s&apos;ouvre sur son écran d&apos;accueil.

</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 The Mnemra-Razu developers
Released under the MIT licence: free to use, copy, change and share,
with no warranty. The full text is in the file LICENSE of the sources
(installed as /usr/share/doc/mnemra-razu/copyright by the package).
</source>
        <translation>Copyright (c) 2026 The Mnemra-Razu developers
Publié sous la licence MIT&#xa0;: libre d&apos;utiliser, copier, modifier et partager,
sans aucune garantie. Le texte complet est dans le fichier LICENSE des sources
(installé par le paquet sous /usr/share/doc/mnemra-razu/copyright).
</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--rule is hebb or delta, not &quot;%1&quot;.</source>
        <translation>--rule vaut hebb ou delta, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 needs a number, not &quot;%2&quot;.</source>
        <translation>%1 demande un nombre, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>--sections takes %1 or all, joined by commas, or the digits 0 to 6, not &quot;%2&quot;.</source>
        <translation>--sections prend %1 ou all, séparés par des virgules, ou les chiffres 0 à 6, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>--sweep is flip, zero, noise, lesion, lesion-smallest or weight-noise, not &quot;%1&quot;.</source>
        <translation>--sweep vaut flip, zero, noise, lesion, lesion-smallest ou weight-noise, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--levels takes FIRST:LAST:STEP, three numbers, not &quot;%1&quot;.</source>
        <translation>--levels prend FIRST:LAST:STEP, trois nombres, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 writes a .png or a .svg file, not &quot;%2&quot;.</source>
        <translation>%1 écrit un fichier .png ou .svg, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Options other than --help and --version go with --batch.</source>
        <translation>Les options autres que --help et --version vont avec --batch.</translation>
    </message>
    <message>
        <source>--batch needs at least one training file.</source>
        <translation>--batch demande au moins un fichier d&apos;apprentissage.</translation>
    </message>
    <message>
        <source>--sweep needs --sweep-csv to write its curve to.</source>
        <translation>--sweep demande --sweep-csv pour y écrire sa courbe.</translation>
    </message>
    <message>
        <source>--sweep-csv needs --sweep to say the damage.</source>
        <translation>--sweep-csv demande --sweep pour indiquer le dommage.</translation>
    </message>
    <message>
        <source>%1 goes with --sweep.</source>
        <translation>%1 va avec --sweep.</translation>
    </message>
    <message>
        <source>--generate needs %1.</source>
        <translation>--generate demande %1.</translation>
    </message>
    <message>
        <source>--generate needs --outputs, or --auto for desired output = input.</source>
        <translation>--generate demande --outputs, ou --auto pour sortie désirée = entrée.</translation>
    </message>
    <message>
        <source>mnemra-razu: The problem could not be saved as &quot;%1&quot;: %2.</source>
        <translation>mnemra-razu&#xa0;: Le problème n&apos;a pas pu être enregistré sous «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>--seed needs a whole number from 0 to 18446744073709551615, not &quot;%1&quot;.</source>
        <translation>--seed demande un nombre entier de 0 à 18446744073709551615, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--capacity-chart writes a .png or a .svg file, not &quot;%1&quot;.</source>
        <translation>--capacity-chart écrit un fichier .png ou .svg, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--capacity-csv and --capacity-chart name one file, %1; give them two names.</source>
        <translation>--capacity-csv et --capacity-chart nomment un seul fichier, %1&#xa0;; donnez-leur deux noms.</translation>
    </message>
    <message>
        <source>%1 could not be saved: the picture could not be drawn; none of the outputs was written.</source>
        <translation>%1 n&apos;a pas pu être enregistré&#xa0;: l&apos;image n&apos;a pas pu être dessinée&#xa0;; aucune des sorties n&apos;a été écrite.</translation>
    </message>
    <message>
        <source>none of the outputs was written</source>
        <translation>aucune des sorties n&apos;a été écrite</translation>
    </message>
    <message>
        <source>%1 of the %2 outputs were written</source>
        <translation>%1 des %2 sorties ont été écrites</translation>
    </message>
    <message>
        <source>The curve could not be saved as %1: %2; %3.</source>
        <translation>La courbe n&apos;a pas pu être enregistrée sous %1&#xa0;: %2&#xa0;; %3.</translation>
    </message>
    <message>
        <source>stage %1 (%2): %3</source>
        <translation>étape %1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>--test needs --test-csv to write its recalls to.</source>
        <translation>--test demande --test-csv pour y écrire ses rappels.</translation>
    </message>
    <message>
        <source>--test-csv needs --test to name the test file.</source>
        <translation>--test-csv demande --test pour nommer le fichier de test.</translation>
    </message>
    <message>
        <source>--then-csv goes with --then.</source>
        <translation>--then-csv va avec --then.</translation>
    </message>
    <message>
        <source>--generate goes with --inputs, --outputs, --patterns, --seed, --auto, --coding, --prototypes, --per-prototype, --noise, --prototypes-out and --out only, not &quot;%1&quot;.</source>
        <translation>--generate ne va qu&apos;avec --inputs, --outputs, --patterns, --seed, --auto, --coding, --prototypes, --per-prototype, --noise, --prototypes-out et --out, pas avec «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--generate is onehot, hadamard, random, overlap:F (F a number from 0 to 1) or exemplars, not &quot;%1&quot;.</source>
        <translation>--generate est onehot, hadamard, random, overlap:F (F un nombre de 0 à 1) ou exemplars, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--coding is 01 or pm1, not &quot;%1&quot;.</source>
        <translation>--coding est 01 ou pm1, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--generate exemplars makes --prototypes times --per-prototype patterns: leave out --patterns.</source>
        <translation>--generate exemplars produit --prototypes fois --per-prototype motifs&#xa0;: omettez --patterns.</translation>
    </message>
    <message>
        <source>%1 goes with --generate exemplars.</source>
        <translation>%1 va avec --generate exemplars.</translation>
    </message>
    <message>
        <source>Out of memory error: this would hold about %1 MB at once and this machine has %2 MB; reduce %3.</source>
        <translation>Erreur, mémoire insuffisante&#xa0;: il faudrait environ %1 Mo à la fois et cette machine a %2 Mo&#xa0;; réduisez %3.</translation>
    </message>
    <message>
        <source>--lang is en, de or fr, not &quot;%1&quot;.</source>
        <translation>--lang vaut en, de ou fr, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>MNEMRA_THREADS is a whole number from 1 to %1, not &quot;%2&quot;.</source>
        <translation>MNEMRA_THREADS est un nombre entier de 1 à %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>There is no display to show the screens on (DISPLAY is not set); --batch, --generate and --capacity need none.</source>
        <translation>Il n&apos;y a pas d&apos;affichage où montrer les écrans (DISPLAY n&apos;est pas défini)&#xa0;; --batch, --generate et --capacity n&apos;en ont pas besoin.</translation>
    </message>
    <message>
        <source>The training file has no patterns: a sweep measures how many are recalled.</source>
        <translation>Le fichier d&apos;apprentissage n&apos;a aucun motif&#xa0;: un balayage mesure combien sont rappelés.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the option -%2 with one hyphen; write -%2, or ./%1 for a file of that name.</source>
        <translation>«&#xa0;%1&#xa0;» est l&apos;option -%2 avec un seul tiret&#xa0;; écrivez -%2, ou ./%1 pour un fichier de ce nom.</translation>
    </message>
    <message>
        <source>Out of memory error: this would hold about %1 MB at once and the address-space limit of this process (ulimit -v) leaves %2 MB; reduce %3, or raise the limit.</source>
        <translation>Erreur, mémoire insuffisante&#xa0;: il faudrait environ %1 Mo à la fois et la limite d&apos;espace d&apos;adressage de ce processus (ulimit -v) laisse %2 Mo&#xa0;; réduisez %3, ou relevez la limite.</translation>
    </message>
    <message>
        <source>Out of memory error: this would hold about %1 MB at once and the data limit of this process (ulimit -d) leaves %2 MB; reduce %3, or raise the limit.</source>
        <translation>Erreur, mémoire insuffisante&#xa0;: il faudrait environ %1 Mo à la fois et la limite de données de ce processus (ulimit -d) laisse %2 Mo&#xa0;; réduisez %3, ou relevez la limite.</translation>
    </message>
    <message>
        <source>The standard output could not be written: %1.</source>
        <translation>La sortie standard n&apos;a pas pu être écrite&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 writes a file, not the standard output; give it a file name.</source>
        <translation>%1 écrit un fichier, pas la sortie standard&#xa0;; donnez-lui un nom de fichier.</translation>
    </message>
    <message>
        <source>%1 takes no value, not &quot;%2&quot;.</source>
        <translation>%1 ne prend pas de valeur, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>%1 needs a value, not the option %2 (write %1=%2 if that is the value).</source>
        <translation>%1 demande une valeur, pas l&apos;option %2 (écrivez %1=%2 si c&apos;est la valeur).</translation>
    </message>
    <message>
        <source>%1 of %2 done</source>
        <translation>%1 sur %2 faits</translation>
    </message>
    <message>
        <source>the units and patterns of the training file</source>
        <translation>les unités et les motifs du fichier d&apos;apprentissage</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4</source>
        <translation>%1&#xa0;: %2, %3, %4</translation>
    </message>
    <message>
        <source>%1 pattern</source>
        <translation>%1 motif</translation>
    </message>
    <message>
        <source>%1 patterns</source>
        <translation>%1 motifs</translation>
    </message>
    <message>
        <source>%1 input</source>
        <translation>%1 entrée</translation>
    </message>
    <message>
        <source>%1 inputs</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <source>%1 output</source>
        <translation>%1 sortie</translation>
    </message>
    <message>
        <source>%1 outputs</source>
        <translation>%1 sorties</translation>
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
La théorie à côté de la mémoire entraînée (les sorties pas avec --compare)&#xa0;:
  --update pattern|epoch  motif par motif (par défaut, comme l&apos;écran d&apos;apprentissage) ou
                      par époques entières&#xa0;: le changement de chaque motif depuis les mêmes
                      poids, additionné
  --least-squares OUT.txt  la mémoire des moindres carrés W = D X+&#xa0;: rang, SCE minimale,
                      distance des poids entraînés, valeurs propres, les deux bornes du taux
  --least-squares-csv OUT.csv  ses poids&#xa0;: output,input,weight
  --least-squares-responses OUT.csv  pattern,output,desired,response
  --least-squares-sweep-csv OUT.csv  la courbe de --sweep sur les poids des moindres carrés
  --eigenvalues-csv OUT.csv  index,eigenvalue&#xa0;: les valeurs propres de X^T X, la plus grande
                      d&apos;abord
  --predicted-csv OUT.csv  epoch,sse,predicted_sse&#xa0;: l&apos;historique de SCE d&apos;un essai delta par
                      époques entières à côté de la SCE que prédisent ses valeurs propres
</translation>
    </message>
    <message>
        <source>--update is pattern or epoch, not &quot;%1&quot;.</source>
        <translation>--update vaut pattern ou epoch, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--capacity goes with --batch, --inputs, --outputs, --max-patterns, --trials, --seed, --rate, --max-epochs, --min-sse, --update, --capacity-csv and --capacity-chart only, not &quot;%1&quot;.</source>
        <translation>--capacity ne va qu&apos;avec --batch, --inputs, --outputs, --max-patterns, --trials, --seed, --rate, --max-epochs, --min-sse, --update, --capacity-csv et --capacity-chart, pas avec «&#xa0;%1&#xa0;».</translation>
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
        <translation>Usage : mnemra-razu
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
Chacune accepte aussi --lang CODE.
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
--batch entraîne chaque fichier d&apos;apprentissage à partir de poids nuls, sans aucune
fenêtre, avec les valeurs par défaut de l&apos;écran d&apos;apprentissage sauf indication
contraire, et écrit ce que les écrans écriraient :
  --rule hebb|delta   règle d&apos;apprentissage (par défaut %1)
  --rate R            taux d&apos;apprentissage (par défaut %2)
  --max-epochs N      arrêt après N époques (par défaut %3 ; 0 : pas de maximum,
                      demande alors --min-sse)
  --min-sse S         arrêt aussi dès que la SCE totale passe sous S
  --print K           un affichage et un point de l&apos;historique de la SCE toutes les
                      K époques (par défaut %4)
  --report OUT.txt    le rapport des résultats, tel que l&apos;écran du rapport l&apos;enregistre
  --sections LIST     les sections du rapport (les cases de l&apos;écran du rapport) :
                      %6 (ou all), séparées par des virgules
                      (par défaut %5) ; les chiffres 0 à 6
                      pour les mêmes sections dans cet ordre sont aussi acceptés
  --sse-csv OUT.csv   l&apos;historique de la SCE : epoch,sse
  --chart OUT.png     le graphique de la SCE tel que l&apos;écran du graphique le dessine
                      (PNG ou SVG)
Après l&apos;apprentissage, un balayage de dégradation de la mémoire entraînée (sur une
copie) :
  --sweep KIND        le dommage : flip, zero ou noise sur chaque indice, ou lesion,
                      lesion-smallest ou weight-noise sur les connexions
  --levels F:L:S      les niveaux de dommage F, F+S, ... jusqu&apos;à L (par défaut 0:1:0.1)
  --trials T          tirages par niveau, chacun avec tous les motifs stockés
                      (par défaut 20)
  --seed S            la graine des tirages aléatoires, un nombre entier (par défaut 1)
  --sweep-csv OUT.csv damage,level,mean_cosine,sd_cosine,recalled
  --sweep-chart OUT.png  la courbe telle que l&apos;écran d&apos;exploration la dessine
                      (PNG ou SVG)
Avec les poids finaux, sur une copie, un fichier de test de mêmes tailles :
  --test TEST.net     ses motifs sont rappelés, chacun comme l&apos;écran d&apos;exploration
  --test-csv OUT.csv  pattern,sse,cosine,recalled_as (0 : rappelé comme aucun motif)
Fichiers appris tour à tour : --then LATER.net (répété pour d&apos;autres) entraîne chaque
fichier suivant de mêmes tailles à partir des poids laissés par le précédent, avec
les mêmes réglages ; le rapport, l&apos;historique et le graphique sont alors ceux de la
mémoire à la fin.
  --then-csv OUT.csv  stage,trained_file,tested_file,sse : après chaque étape (1 est
                      le fichier d&apos;apprentissage) la SCE des poids finaux sur chaque fichier
Essais côte à côte : --compare entraîne chaque fichier une fois par --run RULE:RATE
(hebb:0.1, delta:0.05, ... ; 9 au plus), tous les autres réglages identiques, chacun
à partir de poids nuls ; --sse-csv écrit alors run,label,epoch,sse pour tous et
--chart dessine les barres du dernier essai et les autres sous forme de lignes.
Un --run RULE:RATE:epoch (ou :pattern) prend cette mise à jour quoi que dise
--update ; l&apos;étiquette d&apos;un essai par époques entières le dit
(&quot;Delta 0.009 by whole epochs, 100 epochs&quot;).
--generate écrit un problème construit à partir d&apos;une graine et n&apos;entraîne rien :
lignes one-hot ou de Hadamard (orthogonales), valeurs aléatoires +-1, ou valeurs
aléatoires +-1 dont les motifs ont le cosinus moyen F ; les sorties désirées sont
construites de la même façon sur M unités, ou sont les entrées elles-mêmes avec
--auto (--outputs peut alors être omis).
exemplars tire K prototypes aléatoires +-1 et E exemplaires bruités de chacun, chaque
valeur niée avec la probabilité F, avec la sortie désirée de leur prototype ;
--prototypes-out écrit les prototypes comme fichier de test. --coding 01 écrit chaque
-1 comme 0, pm1 chaque 0 comme -1, à partir des mêmes tirages.
--capacity stocke les P premiers motifs d&apos;un réservoir dans une mémoire neuve pour
P = 1..PMAX, une fois avec une époque de Hebb et une fois avec la règle delta (taux
et arrêts comme ci-dessus), présente chaque motif stocké et écrit
patterns,rule,mean_cosine,sd_cosine,recalled ; le réservoir est formé des motifs du
fichier, ou de T (par défaut 20) réservoirs aléatoires +-1 de N x M.
  --update epoch      les deux règles par époques entières (voir plus bas) ; une
                      divergence est alors jugée à la borne 2 / la plus grande valeur propre
  --capacity-chart OUT.png  les courbes des deux règles selon P, avec en tirets la
                      moyenne de Hebb pour des motifs aléatoires +-1 (PNG ou SVG)
--generalisation entraîne une mémoire neuve sur E exemplaires bruités de chacun de K
prototypes (comme --generate exemplars les fait&#xa0;; par défaut N 40, M 4, K 4, bruit 0.3)
pour chaque E de --per-prototype (par défaut 2,4,6,8,10,12,16,20,24,32)&#xa0;: par une époque
de Hebb, par --epochs époques de Delta (100 par défaut) au taux --rate (0.01 par défaut)
et comme la mémoire des moindres carrés&#xa0;; puis présente les prototypes et F (10 par
défaut) exemplaires frais de chacun, sur T essais (20 par défaut), et écrit per_prototype,
patterns,rule,prototype_mean,prototype_sd,fresh_mean,fresh_sd (la moyenne et l&apos;écart type
sur les essais).
Les nombres sont écrits avec un point décimal. Avec plusieurs fichiers
d&apos;apprentissage, chaque nom de sortie est précédé du nom de base du fichier
(orthogonal-OUT.txt).

Chaque sortie est vérifiée avant tout apprentissage : son dossier doit exister, et
aucune sortie ne peut être un fichier d&apos;apprentissage ou une autre sortie. Les
sorties d&apos;un même fichier d&apos;apprentissage sont enregistrées toutes ensemble ou pas
du tout.

--lang CODE est la langue des textes (de, fr, en), au lieu de celle du système
(LANGUAGE, LC_ALL, LC_MESSAGES, LANG) ; les nombres et les en-têtes CSV ne changent pas.

Code de sortie : 0 succès ; 1 un fichier ne s&apos;est pas chargé ou son apprentissage a
échoué (rien n&apos;est écrit pour lui) ; 2 erreur d&apos;utilisation, ou réglages ou sorties
refusés (rien n&apos;est entraîné).
</translation>
    </message>
    <message>
        <source>The generalisation run is too large for the memory.</source>
        <translation>La mesure de généralisation est trop grande pour la mémoire.</translation>
    </message>
    <message>
        <source>The Delta rule diverged at %1 exemplars per prototype: the rate %2 is above the bound %3 of those patterns.</source>
        <translation>La règle Delta a divergé à %1 exemplaires par prototype&#xa0;: le taux %2 dépasse la borne %3 de ces motifs.</translation>
    </message>
    <message>
        <source>%1: %2 numbers of exemplars per prototype, hebb, delta and least-squares</source>
        <translation>%1&#xa0;: %2 nombres d&apos;exemplaires par prototype, hebb, delta et least-squares</translation>
    </message>
    <message>
        <source>--generalisation goes with --inputs, --outputs, --prototypes, --per-prototype, --noise, --coding, --fresh, --rate, --epochs, --trials, --seed and --generalisation-csv only, not &quot;%1&quot;.</source>
        <translation>--generalisation ne va qu&apos;avec --inputs, --outputs, --prototypes, --per-prototype, --noise, --coding, --fresh, --rate, --epochs, --trials, --seed et --generalisation-csv, pas avec «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--per-prototype is a list of whole numbers such as 2,4,8 or a range FIRST:LAST:STEP, not &quot;%1&quot;.</source>
        <translation>--per-prototype est une liste de nombres entiers comme 2,4,8 ou une plage FIRST:LAST:STEP, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--generalisation needs --generalisation-csv to write its curve to.</source>
        <translation>--generalisation a besoin de --generalisation-csv pour y écrire sa courbe.</translation>
    </message>
    <message>
        <source>--run takes RULE:RATE[:pattern|epoch], hebb or delta and a number, not &quot;%1&quot;.</source>
        <translation>--run prend RULE:RATE[:pattern|epoch], hebb ou delta et un nombre, pas «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>DistMem</name>
    <message>
        <source>Distributed Memory Setup Page -- Orvane Neural Network Code</source>
        <translation>Réglage de la mémoire distribuée -- Orvane Neural Network Code</translation>
    </message>
    <message>
        <source>Orvane Distributed Associative Memory Program 2003 Edition</source>
        <extracomment>label of 464 x 88 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Programme Orvane de mémoire associative distribuée, édition 2003</translation>
    </message>
    <message>
        <source>Choose A Learning Rule</source>
        <extracomment>frame title of 200 x 88 pixels, one line: keep within it</extracomment>
        <translation>Règle d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Hebb Rule</source>
        <extracomment>option of 104 x 33 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Hebb</translation>
    </message>
    <message>
        <source>Delta Rule</source>
        <extracomment>option of 104 x 33 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Choose Method(s) For Ending Training</source>
        <extracomment>frame title of 409 x 88 pixels, one line: keep within it</extracomment>
        <translation>Choisissez quand arrêter l&apos;apprentissage</translation>
    </message>
    <message>
        <source>End After A Maximum Number Of Training Epochs</source>
        <extracomment>check box of 385 x 25 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Arrêter après un nombre maximal d&apos;époques</translation>
    </message>
    <message>
        <source>End When A Minimum Level Of Error Has Been Reached</source>
        <extracomment>check box of 385 x 25 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Arrêter quand l&apos;erreur atteint un niveau minimal</translation>
    </message>
    <message>
        <source>Choose The Maximum Number Of Epochs</source>
        <extracomment>label of 337 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Choisissez le nombre maximal d&apos;époques</translation>
    </message>
    <message>
        <source>Choose The Number Of Epochs Between Printouts Of Training Information</source>
        <extracomment>label of 489 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Choisissez le nombre d&apos;époques entre deux affichages de l&apos;apprentissage</translation>
    </message>
    <message>
        <source>Choose A Learning Rate</source>
        <extracomment>label of 233 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Taux d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Set The Minimum Level Of Error (SSE)  To Stop Training</source>
        <extracomment>label of 377 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Fixez l&apos;erreur minimale (SCE) pour arrêter l&apos;apprentissage</translation>
    </message>
    <message>
        <source>Start Training</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Entraîner</translation>
    </message>
    <message>
        <source>Continue Training</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Stop Training</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Test Recall</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Tester le rappel</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Maximum number of epochs</source>
        <translation>Nombre maximal d&apos;époques</translation>
    </message>
    <message>
        <source>Epochs between printouts</source>
        <translation>Époques entre deux affichages</translation>
    </message>
    <message>
        <source>Learning rate</source>
        <translation>Taux d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Learning rate slider</source>
        <translation>Curseur du taux d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Minimum error (SSE) to stop training</source>
        <translation>Erreur minimale (SCE) pour arrêter l&apos;apprentissage</translation>
    </message>
    <message>
        <source>Minimum error slider</source>
        <translation>Curseur de l&apos;erreur minimale</translation>
    </message>
    <message>
        <source>Training file</source>
        <translation>Fichier d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Epochs trained</source>
        <translation>Époques effectuées</translation>
    </message>
    <message>
        <source>Total SSE</source>
        <translation>SCE totale</translation>
    </message>
    <message>
        <source>Change in SSE</source>
        <translation>Écart de SCE</translation>
    </message>
    <message>
        <source>Training progress</source>
        <translation>Progression de l&apos;apprentissage</translation>
    </message>
    <message>
        <source>Training: </source>
        <extracomment>begins the status line of 228 pixels that names the training file; keep it short</extracomment>
        <translation>Apprentissage&#xa0;: </translation>
    </message>
    <message>
        <source>Epochs: </source>
        <extracomment>begins the status line of 228 pixels that counts the epochs; keep it short</extracomment>
        <translation>Époques&#xa0;: </translation>
    </message>
    <message>
        <source>Total SSE: </source>
        <extracomment>begins the status line of 228 pixels that shows the total SSE; the number is fitted into what is left</extracomment>
        <translation>SCE totale&#xa0;: </translation>
    </message>
    <message>
        <source>Change in SSE: </source>
        <extracomment>begins the status line of 228 pixels that shows the change in SSE; the number is fitted into what is left</extracomment>
        <translation>Écart de SCE&#xa0;: </translation>
    </message>
    <message>
        <source>Maximum Epochs</source>
        <translation>Nombre maximal d&apos;époques</translation>
    </message>
    <message>
        <source>Maximum number of training epochs must be greater than zero.</source>
        <translation>Le nombre maximal d&apos;époques d&apos;apprentissage doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>No stopping method set</source>
        <translation>Aucune condition d&apos;arrêt choisie</translation>
    </message>
    <message>
        <source>At least one box for method of ending training must be checked.</source>
        <translation>Au moins une case de condition d&apos;arrêt de l&apos;apprentissage doit être cochée.</translation>
    </message>
    <message>
        <source>Learning Rate</source>
        <translation>Taux d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Learning rate cannot be negative</source>
        <translation>Le taux d&apos;apprentissage ne peut pas être négatif</translation>
    </message>
    <message>
        <source>The total SSE shown here, and the minimum-error stop, add up each pattern&apos;s error right after that pattern&apos;s own learning step, while the weights still change during the epoch. The SSE of the final weights, which the exploring screen shows, can lie above it.</source>
        <translation>La SCE totale affichée ici, et l&apos;arrêt à l&apos;erreur minimale, additionnent l&apos;erreur de chaque motif juste après son propre pas d&apos;apprentissage, tandis que les poids changent encore pendant l&apos;époque. La SCE des poids finaux, que montre l&apos;écran d&apos;exploration, peut être au-dessus.</translation>
    </message>
    <message>
        <source>Closing this window ends the program; nothing of this session is kept. End the program?</source>
        <translation>Fermer cette fenêtre termine le programme&#xa0;; rien de cette session n&apos;est conservé. Terminer le programme&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Out of memory error: </source>
        <translation>Erreur, mémoire insuffisante&#xa0;: </translation>
    </message>
    <message>
        <source>Please try closing some applications and retrying.</source>
        <translation>Veuillez fermer quelques applications et réessayer.</translation>
    </message>
    <message>
        <source>This version of the code has encountered an error.</source>
        <translation>Cette version du programme a rencontré une erreur.</translation>
    </message>
    <message>
        <source>It would be helpful if you could report this error to </source>
        <translation>Vous nous aideriez en signalant cette erreur à </translation>
    </message>
    <message>
        <source>Please include the following error message as well as</source>
        <translation>Veuillez joindre le message d&apos;erreur suivant, ainsi que</translation>
    </message>
    <message>
        <source>where the error occured and what version of windows you are using:</source>
        <translation>l&apos;endroit où l&apos;erreur s&apos;est produite et la version de votre système&#xa0;:</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Dépassement de capacité</translation>
    </message>
    <message>
        <source>Subscript out of range</source>
        <translation>Indice hors limites</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Incompatibilité de type</translation>
    </message>
    <message>
        <source>Invalid procedure call</source>
        <translation>Appel de procédure incorrect</translation>
    </message>
</context>
<context>
    <name>ExamineWeights</name>
    <message>
        <source>Distributed Memory Program -- Examine The Connection Weights</source>
        <translation>Programme de mémoire distribuée -- Examiner les poids des connexions</translation>
    </message>
    <message>
        <source>Examine The Connection Weights</source>
        <extracomment>label of 576 x 32 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Examiner les poids des connexions</translation>
    </message>
    <message>
        <source>Use the control to the right to choose a pattern.  Its inputs (I) are drawn left of the weights, its response (A) and desired output (D) below them.</source>
        <extracomment>label of 420 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Choisissez un motif avec le contrôle à droite.  Ses entrées (I) sont à gauche des poids, sa réponse (A) et sa sortie désirée (D) dessous.</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>button of 32 x 32 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Print The Weights</source>
        <extracomment>button of 136 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Imprimer les poids</translation>
    </message>
    <message>
        <source>Close Form</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>option of 160 x 20 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Last change</source>
        <extracomment>option of 160 x 20 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Dernier pas</translation>
    </message>
    <message>
        <source>Pattern whose inputs are shown</source>
        <translation>Motif dont les entrées sont affichées</translation>
    </message>
    <message>
        <source>Show the pattern&apos;s inputs</source>
        <translation>Afficher les entrées du motif</translation>
    </message>
    <message>
        <source>Connection weights</source>
        <translation>Poids des connexions</translation>
    </message>
    <message>
        <source>A Hinton diagram: a square a weight, its size the weight&apos;s magnitude; the arrow keys move from weight to weight</source>
        <translation>Un diagramme de Hinton&#xa0;: un carré par poids, sa taille selon la grandeur du poids&#xa0;; les touches fléchées vont de poids en poids</translation>
    </message>
    <message>
        <source>Weight under the pointer</source>
        <translation>Poids sous le pointeur</translation>
    </message>
    <message>
        <source>Connection Weights Of Distributed Memory On </source>
        <translation>Poids des connexions de la mémoire distribuée sur </translation>
    </message>
    <message>
        <source>There are no patterns to present: the training file holds none.</source>
        <translation>Il n&apos;y a aucun motif à présenter&#xa0;: le fichier d&apos;apprentissage n&apos;en contient pas.</translation>
    </message>
    <message>
        <source>Please enter a pattern number from 1 to %1.</source>
        <translation>Veuillez entrer un numéro de motif de 1 à %1.</translation>
    </message>
    <message>
        <source>Pattern Number</source>
        <translation>Numéro de motif</translation>
    </message>
    <message>
        <source>The network has no connections yet.</source>
        <translation>Le réseau n&apos;a pas encore de connexions.</translation>
    </message>
    <message>
        <source>No learning step has been made yet.</source>
        <translation>Aucun pas d&apos;apprentissage n&apos;a encore été fait.</translation>
    </message>
    <message>
        <source>The last learning step changed no weight.</source>
        <translation>Le dernier pas d&apos;apprentissage n&apos;a changé aucun poids.</translation>
    </message>
    <message>
        <source>        positive (filled)       negative (outlined)</source>
        <translation>        positif (plein)       négatif (contour)</translation>
    </message>
    <message>
        <source>Last change, largest |change|: %1 (a full square).</source>
        <translation>Dernier pas, plus grand |changement|&#xa0;: %1 (un carré plein).</translation>
    </message>
    <message>
        <source>Largest |weight|: %1 (a full square).</source>
        <translation>Plus grand |poids|&#xa0;: %1 (un carré plein).</translation>
    </message>
    <message>
        <source>The cue of pattern %1 (I, largest %2), its response A and desired output D (largest %3).</source>
        <translation>L&apos;indice du motif %1 (I, plus grand %2), sa réponse A et sa sortie désirée D (plus grande %3).</translation>
    </message>
    <message>
        <source>The last step was for pattern %1: its inputs I (largest %2), its response A and desired output D (largest %3).</source>
        <translation>Le dernier pas portait sur le motif %1&#xa0;: ses entrées I (plus grande %2), sa réponse A et sa sortie désirée D (plus grande %3).</translation>
    </message>
    <message>
        <source>Pattern %1: its inputs I (largest %2), its response A and desired output D (largest %3).</source>
        <translation>Motif %1&#xa0;: ses entrées I (plus grande %2), sa réponse A et sa sortie désirée D (plus grande %3).</translation>
    </message>
    <message>
        <source>positive (filled)</source>
        <translation>positif (plein)</translation>
    </message>
    <message>
        <source>negative (outlined)</source>
        <translation>négatif (contour)</translation>
    </message>
    <message>
        <source>Each square stands for a block of %1 x %1 connections and shows its largest weight.</source>
        <translation>Chaque carré représente un bloc de %1 x %1 connexions et montre son plus grand poids.</translation>
    </message>
    <message>
        <source>input %1 to output %2: last change %3</source>
        <translation>entrée %1 vers sortie %2&#xa0;: dernier changement %3</translation>
    </message>
    <message>
        <source>input %1 to output %2: %3</source>
        <translation>entrée %1 vers sortie %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>  (the largest |change| of inputs %1 to %2 and outputs %3 to %4)</source>
        <translation>  (le plus grand |changement| des entrées %1 à %2 et sorties %3 à %4)</translation>
    </message>
    <message>
        <source>  (the largest |weight| of inputs %1 to %2 and outputs %3 to %4)</source>
        <translation>  (le plus grand |poids| des entrées %1 à %2 et sorties %3 à %4)</translation>
    </message>
    <message>
        <source>input %1: %2</source>
        <translation>entrée %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>  (the largest |input| of inputs %1 to %2)</source>
        <translation>  (la plus grande |entrée| des entrées %1 à %2)</translation>
    </message>
    <message>
        <source>output %1: response %2, desired %3</source>
        <translation>sortie %1&#xa0;: réponse %2, désirée %3</translation>
    </message>
    <message>
        <source>  (the largest |response| of outputs %1 to %2)</source>
        <translation>  (la plus grande |réponse| des sorties %1 à %2)</translation>
    </message>
    <message>
        <source>  (the largest |desired| of outputs %1 to %2)</source>
        <translation>  (la plus grande |sortie désirée| des sorties %1 à %2)</translation>
    </message>
    <message>
        <source>output %1: no response (%2), desired %3</source>
        <translation>sortie %1&#xa0;: pas de réponse (%2), désirée %3</translation>
    </message>
    <message>
        <source>Least squares</source>
        <extracomment>option of 160 x 20 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Moindres carrés</translation>
    </message>
    <message>
        <source>Distance of the trained weights to the least squares: %1</source>
        <translation>Distance des poids appris aux moindres carrés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Experiments</name>
    <message>
        <source>The levels must be finite numbers.</source>
        <translation>Les niveaux doivent être des nombres finis.</translation>
    </message>
    <message>
        <source>The step between levels must be greater than 0.</source>
        <translation>Le pas entre les niveaux doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The first level cannot be negative.</source>
        <translation>Le premier niveau ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The last level cannot be below the first.</source>
        <translation>Le dernier niveau ne peut pas être inférieur au premier.</translation>
    </message>
    <message>
        <source>The learning rate must be a number of at least 0.</source>
        <translation>Le taux d&apos;apprentissage doit être un nombre supérieur ou égal à 0.</translation>
    </message>
    <message>
        <source>The maximum number of epochs cannot be negative.</source>
        <translation>Le nombre maximal d&apos;époques ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>Without a maximum number of epochs the Delta rule needs a minimum SSE to stop at.</source>
        <translation>Sans nombre maximal d&apos;époques, la règle delta demande une SCE minimale où s&apos;arrêter.</translation>
    </message>
    <message>
        <source>The levels of %1 are fractions: the last cannot be above 1.</source>
        <translation>Les niveaux de %1 sont des fractions&#xa0;: le dernier ne peut pas dépasser 1.</translation>
    </message>
    <message>
        <source>A sweep takes at most %1 levels.</source>
        <translation>Un balayage compte au plus %1 niveaux.</translation>
    </message>
    <message>
        <source>The trials a level must be from 1 to %1.</source>
        <translation>Les tirages par niveau doivent aller de 1 à %1.</translation>
    </message>
    <message>
        <source>The largest number of patterns must be a whole number from 1 to %1.</source>
        <translation>Le plus grand nombre de motifs doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>The pool holds %1 patterns, fewer than the %2 asked for.</source>
        <translation>Le réservoir contient %1 motifs, moins que les %2 demandés.</translation>
    </message>
    <message>
        <source>The number of trials must be a whole number from 1 to %1.</source>
        <translation>Le nombre de tirages doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>The Hebb rule at rate %1 overflowed at %2: its weights or responses left the range of numbers. Try a smaller rate.</source>
        <translation>La règle de Hebb au taux %1 a débordé à %2&#xa0;: ses poids ou ses réponses ont quitté le domaine des nombres. Essayez un taux plus petit.</translation>
    </message>
    <message>
        <source>The Delta rule at rate %1 diverged at %2: its error grew instead of shrinking. These patterns give the rate bound B = 2 / max ||x||^2 = %3; a rate of B / 4 or below, such as %4, is safe.</source>
        <translation>La règle delta au taux %1 a divergé à %2&#xa0;: son erreur a grandi au lieu de diminuer. Ces motifs donnent la borne de taux B = 2 / max ||x||^2 = %3&#xa0;; un taux de B / 4 ou moins, par exemple %4, est sûr.</translation>
    </message>
    <message>
        <source>The levels of %1 are multiples of the root mean square: the last cannot be above %2.</source>
        <translation>Les niveaux de %1 sont des multiples de la moyenne quadratique&#xa0;: le dernier ne peut pas dépasser %2.</translation>
    </message>
    <message>
        <source>The Delta rule at rate %1 stayed bounded, but at %2 its final weights give a larger error than zero weights do: pattern by pattern at this rate the weights circle without settling, away from the least SSE (which is never above that of zero weights). A smaller rate, with enough epochs, circles nearer it; these patterns give the rate bound B = 2 / max ||x||^2 = %3.</source>
        <translation>La règle delta au taux %1 est restée bornée, mais à %2 ses poids finaux donnent une erreur plus grande que des poids nuls&#xa0;: motif par motif à ce taux, les poids tournent sans se poser, à l&apos;écart du plus petit SSE (qui n&apos;est jamais au-dessus de celui des poids nuls). Un taux plus petit, avec assez d&apos;époques, tourne plus près de lui&#xa0;; ces motifs donnent la borne de taux B = 2 / max ||x||^2 = %3.</translation>
    </message>
    <message>
        <source>P = %1 (%2, %3)</source>
        <translation>P = %1 (%2, %3)</translation>
    </message>
    <message>
        <source>%1 input</source>
        <translation>%1 entrée</translation>
    </message>
    <message>
        <source>%1 inputs</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <source>%1 output</source>
        <translation>%1 sortie</translation>
    </message>
    <message>
        <source>%1 outputs</source>
        <translation>%1 sorties</translation>
    </message>
    <message>
        <source>The Delta rule at rate %1 with whole-epoch updates diverged at %2: its error grew instead of shrinking. These patterns give the rate bound 2 / the largest eigenvalue of X^T X = %3; a rate of a quarter of it or below, such as %4, is safe.</source>
        <translation>La règle delta au taux %1 par époques entières a divergé à %2&#xa0;: son erreur a grandi au lieu de diminuer. Ces motifs donnent la borne de taux 2 / la plus grande valeur propre de X^T X = %3&#xa0;; un taux d&apos;un quart de celle-ci ou moins, par exemple %4, est sûr.</translation>
    </message>
    <message>
        <source>The Delta rule at rate %1 with whole-epoch updates did not visibly grow, but at %2 its final weights give a larger error than zero weights do: the rate is above these patterns&apos; rate bound 2 / the largest eigenvalue of X^T X = %3, and the weights grow slowly along the first eigenvector. Below the bound the error shrinks every epoch.</source>
        <translation>La règle delta au taux %1 par époques entières n&apos;a pas grandi visiblement, mais à %2 ses poids finaux donnent une erreur plus grande que des poids nuls&#xa0;: le taux est au-dessus de la borne de taux de ces motifs, 2 / la plus grande valeur propre de X^T X = %3, et les poids grandissent lentement le long du premier vecteur propre. Sous la borne, l&apos;erreur diminue à chaque époque.</translation>
    </message>
</context>
<context>
    <name>ExploreMemory</name>
    <message>
        <source>Distributed Memory Program -- Explore The Memory</source>
        <translation>Programme de mémoire distribuée -- Explorer la mémoire</translation>
    </message>
    <message>
        <source>Explore The Memory: Recall From Damaged Cues And Damaged Weights</source>
        <extracomment>label of 1004 x 28 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Explorer la mémoire&#xa0;: rappel à partir d&apos;indices et de poids endommagés</translation>
    </message>
    <message>
        <source>A Damaged Cue</source>
        <extracomment>frame title of 488 x 104 pixels, one line: keep within it</extracomment>
        <translation>Indice endommagé</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <extracomment>label of 56 x 20 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Motif&#xa0;:</translation>
    </message>
    <message>
        <source>flip</source>
        <extracomment>a damage of the cue: negate values (option of 60 x 22 pixels, one line beside its mark)
----------
option of 72 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>inv.</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>a damage of the cue: set values to 0 (option of 60 x 22 pixels, one line beside its mark)
----------
option of 72 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>zéro</translation>
    </message>
    <message>
        <source>noise</source>
        <extracomment>a damage of the cue: add random noise (option of 60 x 22 pixels, one line beside its mark)
----------
option of 72 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>bruit</translation>
    </message>
    <message>
        <source>Amount:</source>
        <extracomment>label of 52 x 20 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Degré&#xa0;:</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>button of 36 x 32 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Seed:</source>
        <extracomment>label of 56 x 20 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Graine&#xa0;:</translation>
    </message>
    <message>
        <source>New Draw</source>
        <extracomment>button of 88 x 28 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Autre tirage</translation>
    </message>
    <message>
        <source>Click a value of the cue (I) to negate it; again to set it to 0; again for the value drawn.</source>
        <extracomment>label of 472 x 18 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Un clic sur une valeur de l&apos;indice (I) l&apos;inverse&#xa0;; un 2e la met à 0&#xa0;; un 3e rend la valeur tirée.</translation>
    </message>
    <message>
        <source>A Damaged Copy Of The Weights</source>
        <extracomment>frame title of 488 x 92 pixels, one line: keep within it</extracomment>
        <translation>Copie endommagée des poids</translation>
    </message>
    <message>
        <source>remove at random</source>
        <extracomment>option of 132 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>retrait au hasard</translation>
    </message>
    <message>
        <source>smallest |weight| first</source>
        <extracomment>option of 156 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>petits |poids| d&apos;abord</translation>
    </message>
    <message>
        <source>weight noise</source>
        <extracomment>option of 96 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>bruit (poids)</translation>
    </message>
    <message>
        <source>input units:</source>
        <extracomment>option of 96 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>entrées&#xa0;:</translation>
    </message>
    <message>
        <source>Damage</source>
        <extracomment>a verb: damages the weights (button of 84 x 28 pixels; it wraps at blanks)</extracomment>
        <translation>Dégrader</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>button of 84 x 28 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Print The Cue And Weights</source>
        <extracomment>button of 216 x 28 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Imprimer l&apos;indice et les poids</translation>
    </message>
    <message>
        <source>The Degradation Curve</source>
        <extracomment>frame title of 504 x 104 pixels, one line: keep within it</extracomment>
        <translation>La courbe de dégradation</translation>
    </message>
    <message>
        <source>lesion</source>
        <extracomment>option of 72 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>lésion</translation>
    </message>
    <message>
        <source>lesion-smallest</source>
        <extracomment>option of 120 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>lésion-min</translation>
    </message>
    <message>
        <source>weight-noise</source>
        <extracomment>option of 104 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>bruit-poids</translation>
    </message>
    <message>
        <source>Levels (first:last:step):</source>
        <extracomment>label of 148 x 20 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Niveaux (début:fin:pas)&#xa0;:</translation>
    </message>
    <message>
        <source>Trials:</source>
        <extracomment>label of 48 x 20 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Tirages&#xa0;:</translation>
    </message>
    <message>
        <source>Draw The Curve</source>
        <extracomment>button of 112 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Tracer la courbe</translation>
    </message>
    <message>
        <source>Choose a damage, levels and trials, then Draw The Curve: every stored pattern is presented in every trial, to the trained memory as it stands.</source>
        <extracomment>label of 472 x 60 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Choisissez un dommage, des niveaux et des tirages, puis Tracer la courbe&#xa0;: chaque motif stocké est présenté à chaque tirage, à la mémoire entraînée telle qu&apos;elle est.</translation>
    </message>
    <message>
        <source>Save Data...</source>
        <extracomment>button of 112 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Enregistrer les données...</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <extracomment>button of 112 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Print The Curve</source>
        <extracomment>button of 124 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Imprimer la courbe</translation>
    </message>
    <message>
        <source>Close Form</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pattern whose input is the cue</source>
        <translation>Motif dont l&apos;entrée sert d&apos;indice</translation>
    </message>
    <message>
        <source>Present the damaged cue</source>
        <translation>Présenter l&apos;indice endommagé</translation>
    </message>
    <message>
        <source>Amount of damage to the cue</source>
        <translation>Degré de dommage de l&apos;indice</translation>
    </message>
    <message>
        <source>Damage the cue by flipping values</source>
        <translation>Endommager l&apos;indice en inversant des valeurs</translation>
    </message>
    <message>
        <source>Damage the cue by setting values to 0</source>
        <translation>Endommager l&apos;indice en mettant des valeurs à 0</translation>
    </message>
    <message>
        <source>Damage the cue by adding noise</source>
        <translation>Endommager l&apos;indice en ajoutant du bruit</translation>
    </message>
    <message>
        <source>Curve of flipped cue values</source>
        <translation>Courbe des valeurs d&apos;indice inversées</translation>
    </message>
    <message>
        <source>Curve of cue values set to 0</source>
        <translation>Courbe des valeurs d&apos;indice mises à 0</translation>
    </message>
    <message>
        <source>Curve of noise added to the cue</source>
        <translation>Courbe du bruit ajouté à l&apos;indice</translation>
    </message>
    <message>
        <source>Curve of connections removed at random</source>
        <translation>Courbe des connexions retirées au hasard</translation>
    </message>
    <message>
        <source>Curve of the smallest connections removed first</source>
        <translation>Courbe des plus petites connexions retirées d&apos;abord</translation>
    </message>
    <message>
        <source>Curve of noise added to the weights</source>
        <translation>Courbe du bruit ajouté aux poids</translation>
    </message>
    <message>
        <source>Seed of the random draws</source>
        <translation>Graine des tirages aléatoires</translation>
    </message>
    <message>
        <source>Input units whose connections are removed</source>
        <translation>Unités d&apos;entrée dont les connexions sont retirées</translation>
    </message>
    <message>
        <source>Amount of damage to the weights</source>
        <translation>Degré de dommage des poids</translation>
    </message>
    <message>
        <source>The cue, the response, the desired output and the weights</source>
        <translation>L&apos;indice, la réponse, la sortie désirée et les poids</translation>
    </message>
    <message>
        <source>Value under the cursor</source>
        <translation>Valeur sous le curseur</translation>
    </message>
    <message>
        <source>Damage levels, first:last:step</source>
        <translation>Niveaux de dommage, début:fin:pas</translation>
    </message>
    <message>
        <source>Trials a level</source>
        <translation>Tirages par niveau</translation>
    </message>
    <message>
        <source>Degradation curve: mean cosine and fraction recalled against the level</source>
        <translation>Courbe de dégradation&#xa0;: cosinus moyen et fraction rappelée selon le niveau</translation>
    </message>
    <message>
        <source>Please enter an amount from 0 to 1: the fraction of values to damage.</source>
        <translation>Veuillez entrer un degré de 0 à 1&#xa0;: la fraction des valeurs à endommager.</translation>
    </message>
    <message>
        <source>Please enter an amount of 0 or more: the noise&apos;s standard deviation as a multiple of the root mean square.</source>
        <translation>Veuillez entrer un degré supérieur ou égal à 0&#xa0;: l&apos;écart-type du bruit en multiple de la moyenne quadratique.</translation>
    </message>
    <message>
        <source>Please enter a seed: a whole number from 0 to 18446744073709551615.</source>
        <translation>Veuillez entrer une graine&#xa0;: un nombre entier de 0 à 18446744073709551615.</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>the title of the message about a wrong amount of damage</extracomment>
        <translation>Degré</translation>
    </message>
    <message>
        <source>Seed</source>
        <extracomment>the title of the message about a wrong seed of the random draws</extracomment>
        <translation>Graine</translation>
    </message>
    <message>
        <source>cosine(A, D): %1</source>
        <translation>cosinus(A, D)&#xa0;: %1</translation>
    </message>
    <message>
        <source>pattern SSE: %1</source>
        <translation>SCE du motif&#xa0;: %1</translation>
    </message>
    <message>
        <source>recalled as no pattern</source>
        <translation>rappelé&#xa0;: aucun motif</translation>
    </message>
    <message>
        <source>recalled as pattern %1</source>
        <translation>rappelé&#xa0;: motif %1</translation>
    </message>
    <message>
        <source>recalled as pattern %1 (!)</source>
        <translation>rappelé&#xa0;: motif %1 (!)</translation>
    </message>
    <message>
        <source>No response: %1</source>
        <translation>Pas de réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please list input units from 1 to %1, such as 1, 4-6.</source>
        <translation>Veuillez lister des unités d&apos;entrée de 1 à %1, par exemple 1, 4-6.</translation>
    </message>
    <message>
        <source>Please enter the levels as first:last:step, such as 0:1:0.1.</source>
        <translation>Veuillez entrer les niveaux sous la forme début:fin:pas, par exemple 0:1:0.1.</translation>
    </message>
    <message>
        <source>Please enter a number of trials from 1 to %1.</source>
        <translation>Veuillez entrer un nombre de tirages de 1 à %1.</translation>
    </message>
    <message>
        <source>Presenting every pattern at every level...</source>
        <translation>Présentation de chaque motif à chaque niveau...</translation>
    </message>
    <message>
        <source>The curve could not be drawn: %1</source>
        <translation>La courbe n&apos;a pas pu être tracée&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no curve yet: choose a damage and Draw The Curve first.</source>
        <translation>Il n&apos;y a pas encore de courbe&#xa0;: choisissez un dommage, puis Tracer la courbe.</translation>
    </message>
    <message>
        <source>Save Curve Data</source>
        <translation>Enregistrer les données de la courbe</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>The curve&apos;s data could not be saved to %1: %2.</source>
        <translation>Les données de la courbe n&apos;ont pas pu être enregistrées dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Save Curve Picture</source>
        <translation>Enregistrer l&apos;image de la courbe</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>A Damaged Cue Presented To Distributed Memory On </source>
        <translation>Indice endommagé présenté à la mémoire distribuée sur </translation>
    </message>
    <message>
        <source>Recall From Damaged Cues (%1)</source>
        <translation>Rappel à partir d&apos;indices endommagés (%1)</translation>
    </message>
    <message>
        <source>Recall From A Damaged Memory (%1)</source>
        <translation>Rappel par une mémoire endommagée (%1)</translation>
    </message>
    <message>
        <source>Fraction of each cue&apos;s values negated</source>
        <translation>Fraction des valeurs de chaque indice inversées</translation>
    </message>
    <message>
        <source>Fraction of each cue&apos;s values set to 0</source>
        <translation>Fraction des valeurs de chaque indice mises à 0</translation>
    </message>
    <message>
        <source>Noise added to each cue (sd as a multiple of the cue&apos;s rms)</source>
        <translation>Bruit sur l&apos;indice (écart-type en multiple de sa RMS)</translation>
    </message>
    <message>
        <source>Fraction of connections removed at random</source>
        <translation>Fraction des connexions retirées au hasard</translation>
    </message>
    <message>
        <source>Fraction of connections removed, smallest |weight| first</source>
        <translation>Fraction retirée, plus petits |poids| d&apos;abord</translation>
    </message>
    <message>
        <source>Noise added to the weights (sd as a multiple of their rms)</source>
        <translation>Bruit sur les poids (écart-type en multiple de leur RMS)</translation>
    </message>
    <message>
        <source>Cosine and fraction recalled</source>
        <extracomment>the y axis of the degradation and the capacity charts</extracomment>
        <translation>Cosinus et fraction rappelée</translation>
    </message>
    <message>
        <source>± one sd</source>
        <extracomment>a legend entry: the bars of one standard deviation either side</extracomment>
        <translation>± un écart-type</translation>
    </message>
    <message>
        <source>mean cosine(A, D)</source>
        <extracomment>a legend entry, short: it must fit a batch mode picture&apos;s legend</extracomment>
        <translation>cosinus moyen(A, D)</translation>
    </message>
    <message>
        <source>fraction recalled</source>
        <extracomment>a legend entry, short</extracomment>
        <translation>fraction rappelée</translation>
    </message>
    <message>
        <source>Level %1: mean cosine %2, standard deviation %3, recalled %4</source>
        <extracomment>what the curve says at the point under the pointer; read aloud and shown beside it</extracomment>
        <translation>Niveau %1&#xa0;: cosinus moyen %2, écart-type %3, fraction rappelée %4</translation>
    </message>
    <message>
        <source>Use A Test File...</source>
        <extracomment>button of 132 x 36 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Fichier de test...</translation>
    </message>
    <message>
        <source>Use The Training File</source>
        <extracomment>button of 132 x 36 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Fichier d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Where the cues come from, and the SSE of the final weights</source>
        <translation>D&apos;où viennent les indices, et la SCE des poids finaux</translation>
    </message>
    <message>
        <source>Cues from the test file %1. SSE of the final weights over its %2 patterns: %3</source>
        <translation>Indices du fichier de test %1. SCE des poids finaux sur ses %2 motifs&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cues from the training file. SSE of the final weights over its %1 patterns: %2</source>
        <translation>Indices du fichier d&apos;apprentissage. SCE des poids finaux sur ses %1 motifs&#xa0;: %2</translation>
    </message>
    <message>
        <source>Use A Test File</source>
        <translation>Fichier de test</translation>
    </message>
    <message>
        <source>Training files (*.net)</source>
        <translation>Fichiers d&apos;apprentissage (*.net)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Pattern %1, cue: %2 %3, seed %4</source>
        <extracomment>a printout&apos;s line: %1 the pattern, %2 the cue&apos;s damage (flip, zero or noise), %3 its amount, %4 the seed of its draws</extracomment>
        <translation>Motif %1, indice&#xa0;: %2 %3, graine %4</translation>
    </message>
    <message>
        <source>, then changed by clicks</source>
        <extracomment>follows &quot;Pattern 1, cue: flip 0.1, seed 1&quot; on a printout</extracomment>
        <translation>, puis modifié par des clics</translation>
    </message>
    <message>
        <source>input units %1 removed</source>
        <extracomment>a damage of the weights on a printout; %1 lists input units such as 2, 4, 5</extracomment>
        <translation>unités d&apos;entrée %1 retirées</translation>
    </message>
    <message>
        <source>%1 %2 (seed %3)</source>
        <extracomment>a damage of the weights on a printout: %1 its name, %2 its amount, %3 the seed</extracomment>
        <translation>%1 %2 (graine %3)</translation>
    </message>
    <message>
        <source>weights as trained</source>
        <extracomment>on a printout, after the cue&apos;s damage</extracomment>
        <translation>poids tels qu&apos;appris</translation>
    </message>
    <message>
        <source>weights: %1</source>
        <translation>poids&#xa0;: %1</translation>
    </message>
    <message>
        <source>, then </source>
        <translation>, puis </translation>
    </message>
    <message>
        <source>%1: %2, levels %3, %4 trials a level, seed %5</source>
        <extracomment>the curve&apos;s printout&apos;s first line: %1 the training file, %2 the damage, %3 the levels as first:last:step, %4 the trials a level, %5 the seed</extracomment>
        <translation>%1&#xa0;: %2, niveaux %3, %4 tirages par niveau, graine %5</translation>
    </message>
    <message>
        <source>the trained weights</source>
        <extracomment>option of 192 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>les poids appris</translation>
    </message>
    <message>
        <source>the least-squares weights W = D X+</source>
        <extracomment>option of 296 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>les poids des moindres carrés W = D X+</translation>
    </message>
    <message>
        <source>Cues from the test file %1. SSE of the least-squares weights over its %2 patterns: %3</source>
        <translation>Indices du fichier de test %1. SCE des poids des moindres carrés sur ses %2 motifs&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cues from the training file. SSE of the least-squares weights over its %1 patterns (the least possible): %2</source>
        <translation>Indices du fichier d&apos;apprentissage. SCE des poids des moindres carrés sur ses %1 motifs (la plus petite possible)&#xa0;: %2</translation>
    </message>
    <message>
        <source>Distance of the trained weights to these: %1</source>
        <translation>Distance des poids appris à ceux-ci&#xa0;: %1</translation>
    </message>
    <message>
        <source>; the least-squares weights</source>
        <extracomment>follows the curve&apos;s printout&apos;s first line</extracomment>
        <translation>&#xa0;; poids des moindres carrés</translation>
    </message>
    <message>
        <source>Which Weights</source>
        <extracomment>frame title of 488 x 40 pixels, one line: keep within it</extracomment>
        <translation>Quels poids</translation>
    </message>
</context>
<context>
    <name>Network1</name>
    <message>
        <source>Orvane Neural Net Code -- Introductory Form</source>
        <translation>Orvane Neural Net Code -- Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Orvane Distributed Associative Memory Program 2003 Edition</source>
        <extracomment>label of 465 x 89 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Programme Orvane de mémoire associative distribuée, édition 2003</translation>
    </message>
    <message>
        <source>Use &quot;Double Clicks&quot; To Choose The File To Train The Network</source>
        <extracomment>label of 529 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Double-cliquez pour choisir le fichier d&apos;apprentissage du réseau</translation>
    </message>
    <message>
        <source>Go To Next Page To Set Training Parameters</source>
        <extracomment>button of 152 x 73 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Page suivante&#xa0;: régler l&apos;apprentissage</translation>
    </message>
    <message>
        <source>Training File Information</source>
        <extracomment>label of 161 x 17 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Fichier d&apos;apprentissage</translation>
    </message>
    <message>
        <source>File Name:</source>
        <extracomment>label of 89 x 17 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source># of Output Units:</source>
        <extracomment>label of 89 x 17 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Unités de sortie&#xa0;:</translation>
    </message>
    <message>
        <source># of Input Units:</source>
        <extracomment>label of 89 x 17 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Unités d&apos;entrée&#xa0;:</translation>
    </message>
    <message>
        <source># of Patterns:</source>
        <extracomment>label of 89 x 17 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Motifs&#xa0;:</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Make A Problem...</source>
        <extracomment>button of 153 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Créer un problème...</translation>
    </message>
    <message>
        <source>Edit This Problem...</source>
        <extracomment>button of 152 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Modifier ce problème...</translation>
    </message>
    <message>
        <source>Drive of the training files</source>
        <translation>Lecteur des fichiers d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Folder of the training files</source>
        <translation>Dossier des fichiers d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Training files</source>
        <translation>Fichiers d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Double-click a file, or press Enter on it, to load it</source>
        <translation>Double-cliquez un fichier, ou appuyez sur Entrée, pour le charger</translation>
    </message>
    <message>
        <source>Training file name</source>
        <translation>Nom du fichier d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Number of output units</source>
        <translation>Nombre d&apos;unités de sortie</translation>
    </message>
    <message>
        <source>Number of input units</source>
        <translation>Nombre d&apos;unités d&apos;entrée</translation>
    </message>
    <message>
        <source>Number of patterns</source>
        <translation>Nombre de motifs</translation>
    </message>
    <message>
        <source>Training File Not Loaded</source>
        <translation>Fichier d&apos;apprentissage non chargé</translation>
    </message>
    <message>
        <source>The folder %1 cannot be read: %2.</source>
        <translation>Le dossier %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Folder Not Readable</source>
        <translation>Dossier illisible</translation>
    </message>
    <message>
        <source>The lessons are not installed here. They belong in the folder %1.</source>
        <translation>Les leçons ne sont pas installées ici. Leur place est dans le dossier %1.</translation>
    </message>
    <message>
        <source>No program here opens the lessons. They are in the folder %1: open README.md there in a text editor or a web browser.</source>
        <translation>Aucun programme ici n&apos;ouvre les leçons. Elles sont dans le dossier %1&#xa0;: ouvrez-y README.md dans un éditeur de texte ou un navigateur web.</translation>
    </message>
    <message>
        <source>Lessons For The Teacher...</source>
        <extracomment>button of 161 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Leçons pour l&apos;enseignant...</translation>
    </message>
    <message>
        <source>Lessons For The Teacher</source>
        <translation>Leçons pour l&apos;enseignant</translation>
    </message>
</context>
<context>
    <name>PlotSSEdata</name>
    <message>
        <source>Bars: this run (%1)</source>
        <translation>Barres&#xa0;: cet essai (%1)</translation>
    </message>
    <message>
        <source>Every run that starts a new network starts from zero weights: the runs differ only by their settings.</source>
        <translation>Chaque essai qui démarre un nouveau réseau part de poids nuls&#xa0;: les essais ne diffèrent que par leurs réglages.</translation>
    </message>
    <message>
        <source>1 kept run was dropped: the new problem has other sizes.</source>
        <translation>1 essai gardé a été abandonné&#xa0;: le nouveau problème a d&apos;autres tailles.</translation>
    </message>
    <message>
        <source>%1 kept runs were dropped: the new problem has other sizes.</source>
        <translation>%1 essais gardés ont été abandonnés&#xa0;: le nouveau problème a d&apos;autres tailles.</translation>
    </message>
    <message>
        <source>Graph of SSE as a function of sweeps of training</source>
        <translation>Graphique de la SCE en fonction des passes d&apos;apprentissage</translation>
    </message>
    <message>
        <source>To work with this graph electronically, use the two save buttons below it.  Save Data... writes the SSE of every point of the graph to a CSV file (columns epoch and sse) that a spreadsheet opens; Save Picture... writes the graph as a PNG or SVG picture that a word processor takes in.</source>
        <extracomment>label of 577 x 49 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Pour utiliser ce graphique dans un autre logiciel, servez-vous des deux boutons d&apos;enregistrement en dessous.  Enregistrer les données... écrit la SCE de chaque point dans un fichier CSV (colonnes epoch et sse) qu&apos;un tableur ouvre&#xa0;; Enregistrer l&apos;image... écrit le graphique en image PNG ou SVG qu&apos;un traitement de texte accepte.</translation>
    </message>
    <message>
        <source>Print The Graph</source>
        <extracomment>button of 152 x 48 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <source>Exit This Page</source>
        <extracomment>button of 152 x 48 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Quitter cette page</translation>
    </message>
    <message>
        <source>Save Data...</source>
        <extracomment>button of 96 x 48 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Enregistrer les données...</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <extracomment>button of 96 x 48 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Draw the SSE on a logarithmic scale (powers of ten)</source>
        <extracomment>check box of 400 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Tracer la SCE en échelle logarithmique (puissances de dix)</translation>
    </message>
    <message>
        <source>Keep This Run</source>
        <extracomment>button of 112 x 26 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Garder cet essai</translation>
    </message>
    <message>
        <source>Remove A Run...</source>
        <extracomment>button of 112 x 26 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Retirer un essai...</translation>
    </message>
    <message>
        <source>Chart of the total SSE against training sweeps</source>
        <translation>Graphique de la SCE totale selon les passes d&apos;apprentissage</translation>
    </message>
    <message>
        <source>The chart keeps %1 runs at the most; remove one first.</source>
        <translation>Le graphique garde au plus %1 essais&#xa0;; retirez-en d&apos;abord un.</translation>
    </message>
    <message>
        <source>This run is kept already, as run %1 of the legend.</source>
        <translation>Cet essai est déjà gardé, comme essai %1 de la légende.</translation>
    </message>
    <message>
        <source>This run has no SSE history to keep yet.</source>
        <translation>Cet essai n&apos;a pas encore d&apos;historique de SCE à garder.</translation>
    </message>
    <message>
        <source>The kept run is drawn as a line and named in the legend as:</source>
        <translation>L&apos;essai gardé est tracé en ligne et nommé dans la légende&#xa0;:</translation>
    </message>
    <message>
        <source>Remove A Run</source>
        <translation>Retirer un essai</translation>
    </message>
    <message>
        <source>No run is kept.</source>
        <translation>Aucun essai n&apos;est gardé.</translation>
    </message>
    <message>
        <source>The number of the kept run to remove, as the legend numbers it (1 to %1):</source>
        <translation>Le numéro de l&apos;essai gardé à retirer, selon la numérotation de la légende (1 à %1)&#xa0;:</translation>
    </message>
    <message>
        <source>There is no kept run %1.</source>
        <translation>Il n&apos;y a pas d&apos;essai gardé numéro %1.</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>Enregistrer les données</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>The SSE data could not be saved to %1: %2.</source>
        <translation>Les données de SCE n&apos;ont pas pu être enregistrées dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>SSE 0 (marked at the bottom)</source>
        <translation>SCE 0 (marquée en bas)</translation>
    </message>
    <message>
        <source>Total Sum Of Squared Error As A Function Of Training Sweeps</source>
        <translation>Somme des carrés des erreurs selon les passes d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Sweeps Of Training</source>
        <translation>Passes d&apos;apprentissage</translation>
    </message>
    <message>
        <source>Network SSE</source>
        <translation>SCE du réseau</translation>
    </message>
    <message>
        <source>the name must end in .png or .svg</source>
        <translation>le nom doit se terminer par .png ou .svg</translation>
    </message>
    <message>
        <source>the picture could not be drawn</source>
        <translation>l&apos;image n&apos;a pas pu être dessinée</translation>
    </message>
    <message>
        <source>The history holds the first %1 printouts; epochs after %2 are not charted.</source>
        <translation>L&apos;historique garde les %1 premiers affichages&#xa0;; les époques après %2 ne sont pas tracées.</translation>
    </message>
    <message>
        <source>Network SSE (logarithmic scale)</source>
        <translation>SCE du réseau (échelle logarithmique)</translation>
    </message>
    <message>
        <source>Save every run on the chart in one file, with the columns run, label, epoch and sse?<byte value="xd"/><byte value="xd"/>Yes: the kept runs and this one.  No: this run alone, with the columns epoch and sse.</source>
        <translation>Enregistrer tous les essais du graphique dans un seul fichier, avec les colonnes run, label, epoch et sse&#xa0;?<byte value="xd"/><byte value="xd"/>Oui&#xa0;: les essais gardés et celui-ci.  Non&#xa0;: cet essai seul, avec les colonnes epoch et sse.</translation>
    </message>
    <message>
        <source>Epoch %1: total SSE %2</source>
        <extracomment>what the chart says at the bar under the pointer; read aloud and shown beside it</extracomment>
        <translation>Époque %1&#xa0;: SCE totale %2</translation>
    </message>
    <message>
        <source>SSE of the final weights on %1</source>
        <translation>SCE des poids finaux sur %1</translation>
    </message>
    <message>
        <source>%1, 1 epoch</source>
        <extracomment>a kept run&apos;s label on the SSE chart and in the saved CSV: %1 the rule and rate (&quot;Delta 0.1&quot;), after a run of one epoch</extracomment>
        <translation>%1, 1 époque</translation>
    </message>
    <message>
        <source>%1, %2 epochs</source>
        <extracomment>a kept run&apos;s label on the SSE chart and in the saved CSV: %1 the rule and rate (&quot;Delta 0.1&quot;), %2 the number of epochs trained (never 1)</extracomment>
        <translation>%1, %2 époques</translation>
    </message>
    <message>
        <source>%1, diverged at epoch %2</source>
        <extracomment>a kept run&apos;s label on the SSE chart and in the saved CSV: %1 the rule and rate (&quot;Delta 0.1&quot;), %2 the epoch in which its numbers overflowed</extracomment>
        <translation>%1, a divergé à l&apos;époque %2</translation>
    </message>
    <message>
        <source>Draw the least possible SSE (of the least-squares memory)</source>
        <extracomment>check box of 400 x 22 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Tracer la plus petite SCE possible (moindres carrés)</translation>
    </message>
    <message>
        <source>least possible SSE</source>
        <translation>plus petite SCE possible</translation>
    </message>
</context>
<context>
    <name>ProbeNetwork</name>
    <message>
        <source>There is no trained network for %1: train the network on it first.</source>
        <translation>Il n&apos;y a pas de réseau entraîné pour %1&#xa0;: entraînez d&apos;abord le réseau sur ce fichier.</translation>
    </message>
    <message>
        <source>Distributed Memory Program -- Probe Network Responses To Selected Patterns</source>
        <translation>Programme de mémoire distribuée -- Sonder les réponses du réseau à des motifs choisis</translation>
    </message>
    <message>
        <source>Examine The Network&apos;s Responses To Individual Patterns</source>
        <extracomment>label of 576 x 32 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Examiner les réponses du réseau à chaque motif</translation>
    </message>
    <message>
        <source>Use the control to the left to choose a pattern to present to the network.  The results will be added to the text in the textbox below.</source>
        <extracomment>label of 392 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Choisissez avec le contrôle à gauche un motif à présenter au réseau.  Les résultats s&apos;ajoutent au texte de la zone ci-dessous.</translation>
    </message>
    <message>
        <source>Ok</source>
        <extracomment>button of 32 x 32 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear The Text In The Window</source>
        <extracomment>button of 136 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Effacer le texte de la fenêtre</translation>
    </message>
    <message>
        <source>Print The Text In The Window</source>
        <extracomment>button of 136 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Imprimer le texte de la fenêtre</translation>
    </message>
    <message>
        <source>Close Form</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pattern to present</source>
        <translation>Motif à présenter</translation>
    </message>
    <message>
        <source>Present the pattern</source>
        <translation>Présenter le motif</translation>
    </message>
    <message>
        <source>Responses to the patterns presented</source>
        <translation>Réponses aux motifs présentés</translation>
    </message>
    <message>
        <source>The newest pattern comes first</source>
        <translation>Le motif le plus récent vient en premier</translation>
    </message>
    <message>
        <source>Pattern: </source>
        <translation>Motif&#xa0;: </translation>
    </message>
    <message>
        <source>Response (A):	</source>
        <translation>Réponse  (A)&#xa0;:	</translation>
    </message>
    <message>
        <source>Desired  (D):	</source>
        <translation>Désirée  (D)&#xa0;:	</translation>
    </message>
    <message>
        <source>Error  (D-A):	</source>
        <translation>Erreur (D-A)&#xa0;:	</translation>
    </message>
    <message>
        <source>Pattern Number</source>
        <translation>Numéro de motif</translation>
    </message>
    <message>
        <source>The memory has not been built yet. Train the network, then probe it.</source>
        <translation>La mémoire n&apos;est pas encore construite. Entraînez le réseau, puis sondez-le.</translation>
    </message>
    <message>
        <source>Pattern %1 could not be presented: %2</source>
        <translation>Le motif %1 n&apos;a pas pu être présenté&#xa0;: %2</translation>
    </message>
    <message>
        <source>Results Of Testing Distributed Memory On </source>
        <translation>Résultats du test de la mémoire distribuée sur </translation>
    </message>
    <message>
        <source>Printing the text in the window...</source>
        <translation>Impression du texte de la fenêtre...</translation>
    </message>
    <message>
        <source>Probe A Test File...</source>
        <extracomment>button of 180 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Tester un fichier...</translation>
    </message>
    <message>
        <source>Back To The Training File</source>
        <extracomment>button of 180 x 40 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Retour au fichier d&apos;apprentissage</translation>
    </message>
    <message>
        <source>The file probed</source>
        <translation>Le fichier testé</translation>
    </message>
    <message>
        <source>Patterns of the test file %1 (%2 patterns), recalled with the trained weights; the training file and the memory stay as they are.</source>
        <translation>Motifs du fichier de test %1 (%2 motifs), rappelés avec les poids entraînés&#xa0;; le fichier d&apos;apprentissage et la mémoire restent tels quels.</translation>
    </message>
    <message>
        <source>Patterns of the training file.</source>
        <translation>Motifs du fichier d&apos;apprentissage.</translation>
    </message>
    <message>
        <source>Probe A Test File</source>
        <translation>Tester un fichier</translation>
    </message>
    <message>
        <source>Training files (*.net)</source>
        <translation>Fichiers d&apos;apprentissage (*.net)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Test pattern: %1 of %2</source>
        <translation>Motif de test&#xa0;: %1 de %2</translation>
    </message>
    <message>
        <source>recalled as pattern %1 of the training file</source>
        <translation>rappelé comme le motif %1 du fichier d&apos;apprentissage</translation>
    </message>
    <message>
        <source>recalled as no pattern of the training file</source>
        <translation>rappelé comme aucun motif du fichier d&apos;apprentissage</translation>
    </message>
    <message>
        <source>SSE: %1  cosine: %2  %3</source>
        <translation>SCE&#xa0;: %1  cosinus&#xa0;: %2  %3</translation>
    </message>
</context>
<context>
    <name>ProblemEditor</name>
    <message>
        <source>Distributed Memory Program -- Make A Problem</source>
        <translation>Programme de mémoire distribuée -- Créer un problème</translation>
    </message>
    <message>
        <source>Make A Problem</source>
        <extracomment>label of 784 x 28 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Créer un problème</translation>
    </message>
    <message>
        <source>Input Units:</source>
        <extracomment>label of 76 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Entrées&#xa0;:</translation>
    </message>
    <message>
        <source>Output Units:</source>
        <extracomment>label of 84 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Sorties&#xa0;:</translation>
    </message>
    <message>
        <source>Patterns:</source>
        <extracomment>label of 64 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Motifs&#xa0;:</translation>
    </message>
    <message>
        <source>Apply Sizes</source>
        <extracomment>button of 88 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Grid Columns:</source>
        <extracomment>label of 84 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>button of 58 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <extracomment>button of 58 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>button of 58 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <extracomment>button of 58 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <extracomment>button of 58 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Baisser</translation>
    </message>
    <message>
        <source>Generators</source>
        <extracomment>frame title of 280 x 196 pixels, one line: keep within it</extracomment>
        <translation>Générateurs</translation>
    </message>
    <message>
        <source>One-Hot (Orthogonal)</source>
        <extracomment>option of 264 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>One-hot (orthogonaux)</translation>
    </message>
    <message>
        <source>Hadamard Rows (Orthogonal +-1)</source>
        <extracomment>option of 264 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Lignes de Hadamard (orthogonaux +-1)</translation>
    </message>
    <message>
        <source>Random +-1</source>
        <extracomment>option of 264 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Aléatoires +-1</translation>
    </message>
    <message>
        <source>Random +-1 With Mean Overlap:</source>
        <extracomment>option of 192 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>+-1, recouvrement moyen&#xa0;:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <extracomment>label of 52 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Graine&#xa0;:</translation>
    </message>
    <message>
        <source>Desired Output = Input</source>
        <extracomment>check box of 264 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Sortie désirée = entrée</translation>
    </message>
    <message>
        <source>Generate</source>
        <extracomment>button of 124 x 27 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Output = Input</source>
        <extracomment>button of 124 x 27 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Sortie = entrée</translation>
    </message>
    <message>
        <source>Cosines Of The Inputs</source>
        <extracomment>label of 280 x 17 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Cosinus des entrées</translation>
    </message>
    <message>
        <source>Undo</source>
        <extracomment>button of 72 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <extracomment>button of 72 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Save Problem...</source>
        <extracomment>button of 136 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Train This Problem</source>
        <extracomment>button of 160 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Entraîner le réseau</translation>
    </message>
    <message>
        <source>Close Form</source>
        <extracomment>button of 113 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Number of input units</source>
        <translation>Nombre d&apos;unités d&apos;entrée</translation>
    </message>
    <message>
        <source>Number of output units</source>
        <translation>Nombre d&apos;unités de sortie</translation>
    </message>
    <message>
        <source>Number of patterns</source>
        <translation>Nombre de motifs</translation>
    </message>
    <message>
        <source>Columns of the pattern grid</source>
        <translation>Colonnes de la grille des motifs</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Values of the chosen pattern</source>
        <translation>Valeurs du motif choisi</translation>
    </message>
    <message>
        <source>Mean overlap between patterns</source>
        <translation>Recouvrement moyen entre les motifs</translation>
    </message>
    <message>
        <source>Seed of the random draws</source>
        <translation>Graine des tirages aléatoires</translation>
    </message>
    <message>
        <source>Cosines of the input patterns</source>
        <translation>Cosinus des motifs d&apos;entrée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>ending the program</source>
        <extracomment>stands for %1 in &quot;Save them before %1?&quot;</extracomment>
        <translation>de quitter le programme</translation>
    </message>
    <message>
        <source>opening another problem</source>
        <translation>d&apos;ouvrir un autre problème</translation>
    </message>
    <message>
        <source>The problem has changes that are not saved. Save them before %1?</source>
        <translation>Le problème a des modifications non enregistrées. Les enregistrer avant %1&#xa0;?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Pattern %1</source>
        <translation>Motif %1</translation>
    </message>
    <message>
        <source>a new problem</source>
        <translation>un nouveau problème</translation>
    </message>
    <message>
        <source>Make A Problem: %1%2</source>
        <translation>Créer un problème&#xa0;: %1%2</translation>
    </message>
    <message>
        <source>The problem is too large to work out its rank here.</source>
        <translation>Le problème est trop grand pour calculer son rang ici.</translation>
    </message>
    <message>
        <source>Rank R = %1 of P = %2 patterns.</source>
        <translation>Rang R = %1 pour P = %2 motifs.</translation>
    </message>
    <message>
        <source> Every input is zero, so no rate overshoots.</source>
        <translation> Toutes les entrées sont nulles&#xa0;: aucun taux ne surcorrige.</translation>
    </message>
    <message>
        <source>The numbers of units and patterns must be whole numbers from 1 to %1.</source>
        <translation>Les nombres d&apos;unités et de motifs doivent être des nombres entiers de 1 à %1.</translation>
    </message>
    <message>
        <source>The problem is too large for the memory.</source>
        <translation>Le problème est trop grand pour la mémoire disponible.</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>La graine doit être un nombre entier de 0 à 18446744073709551615.</translation>
    </message>
    <message>
        <source>Desired output = input</source>
        <translation>Sortie désirée = entrée</translation>
    </message>
    <message>
        <source>Save The Problem</source>
        <translation>Enregistrer le problème</translation>
    </message>
    <message>
        <source>Training files (*.net)</source>
        <translation>Fichiers d&apos;apprentissage (*.net)</translation>
    </message>
    <message>
        <source>The problem could not be saved as %1: %2.</source>
        <translation>Le problème n&apos;a pas pu être enregistré sous %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Problem Not Saved</source>
        <translation>Problème non enregistré</translation>
    </message>
    <message>
        <source>closing</source>
        <extracomment>stands for %1 in &quot;Save them before %1?&quot;: closing the editor</extracomment>
        <translation>de fermer</translation>
    </message>
    <message>
        <source>The inputs are orthogonal: the Hebb rule recalls every pattern exactly (at the right rate).</source>
        <translation>Les entrées sont orthogonales&#xa0;: la règle de Hebb rappelle chaque motif exactement (au bon taux).</translation>
    </message>
    <message>
        <source>The inputs are linearly independent (rank R = P): the Delta rule can recall every pattern exactly; the Hebb rule leaves crosstalk.</source>
        <translation>Les entrées sont linéairement indépendantes (rang R = P)&#xa0;: la règle delta peut rappeler chaque motif exactement&#xa0;; la règle de Hebb laisse de la diaphonie.</translation>
    </message>
    <message>
        <source>The inputs are linearly dependent (rank R &lt; P): no linear memory recalls every pattern exactly; expect the SSE to stop above zero.</source>
        <translation>Les entrées sont linéairement dépendantes (rang R &lt; P)&#xa0;: aucune mémoire linéaire ne rappelle chaque motif exactement&#xa0;; la SCE s&apos;arrêtera au-dessus de zéro.</translation>
    </message>
    <message>
        <source>%1 input unit</source>
        <translation>%1 unité d&apos;entrée</translation>
    </message>
    <message>
        <source>%1 input units</source>
        <translation>%1 unités d&apos;entrée</translation>
    </message>
    <message>
        <source>%1 output unit</source>
        <translation>%1 unité de sortie</translation>
    </message>
    <message>
        <source>%1 output units</source>
        <translation>%1 unités de sortie</translation>
    </message>
    <message>
        <source>One-hot patterns need a unit each: %1 patterns cannot be one-hot over %2.</source>
        <translation>Les motifs one-hot demandent une unité chacun&#xa0;: %1 motifs ne peuvent pas être one-hot sur %2.</translation>
    </message>
    <message>
        <source>Hadamard rows need a number of units that is a power of two, and %1 is not one.</source>
        <translation>Les lignes de Hadamard demandent un nombre d&apos;unités qui soit une puissance de deux, et %1 n&apos;en est pas une.</translation>
    </message>
    <message>
        <source>A Hadamard matrix of %1 has only %2 rows: %3 patterns cannot be made from it.</source>
        <translation>Une matrice de Hadamard de %1 n&apos;a que %2 lignes&#xa0;: %3 motifs ne peuvent pas en être tirés.</translation>
    </message>
    <message>
        <source>The number of %1 must be a whole number from 1 to %2.</source>
        <translation>Le nombre %1 doit être un nombre entier de 1 à %2.</translation>
    </message>
    <message>
        <source>input units</source>
        <translation>d&apos;unités d&apos;entrée</translation>
    </message>
    <message>
        <source>output units</source>
        <translation>d&apos;unités de sortie</translation>
    </message>
    <message>
        <source>patterns</source>
        <translation>de motifs</translation>
    </message>
    <message>
        <source>The mean overlap between patterns must be a number from 0 to 1.</source>
        <translation>Le recouvrement moyen entre les motifs doit être un nombre de 0 à 1.</translation>
    </message>
    <message>
        <source>Desired output = input needs as many output units as input units, not %1 for %2.</source>
        <translation>Sortie désirée = entrée demande autant d&apos;unités de sortie que d&apos;unités d&apos;entrée, pas %1 pour %2.</translation>
    </message>
    <message>
        <source>The editor holds problems of at most 4194304 values (patterns x (inputs + outputs)); batch mode&apos;s --generate makes larger ones.</source>
        <translation>L&apos;éditeur accepte des problèmes d&apos;au plus 4194304 valeurs (motifs x (entrées + sorties))&#xa0;; le --generate du mode batch en crée de plus grands.</translation>
    </message>
    <message>
        <source>How Many Patterns It Holds</source>
        <extracomment>frame title of 784 x 84 pixels, one line: keep within it</extracomment>
        <translation>Combien de motifs la mémoire retient</translation>
    </message>
    <message>
        <source>This Problem&apos;s Patterns</source>
        <extracomment>option of 180 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Motifs de ce problème</translation>
    </message>
    <message>
        <source>Generated Pools, Trials:</source>
        <extracomment>option of 168 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Réservoirs générés&#xa0;:</translation>
    </message>
    <message>
        <source>Largest P:</source>
        <extracomment>label of 68 x 19 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>P maximal&#xa0;:</translation>
    </message>
    <message>
        <source>Rate:</source>
        <extracomment>label of 44 x 19 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Taux&#xa0;:</translation>
    </message>
    <message>
        <source>Epochs:</source>
        <extracomment>label of 60 x 19 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Époques&#xa0;:</translation>
    </message>
    <message>
        <source>For P = 1 to the largest, a fresh memory stores the first P patterns: once by one Hebb epoch, once by the Delta rule at the rate for at most the epochs given. Generated pools are the chosen generator&apos;s, of the problem&apos;s sizes.</source>
        <extracomment>label of 612 x 30 pixels in small print; it wraps at blanks: keep within it</extracomment>
        <translation>Pour P = 1 au plus grand, une mémoire neuve stocke les P premiers motifs&#xa0;: par une époque de Hebb, puis par la règle delta au taux et en au plus les époques donnés. Les réservoirs générés viennent du générateur choisi, aux tailles du problème.</translation>
    </message>
    <message>
        <source>Measure</source>
        <extracomment>button of 148 x 29 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Measure draws here the mean cosine and the fraction recalled against the number of patterns stored, for both rules.</source>
        <extracomment>label of 592 x 60 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Mesurer trace ici le cosinus moyen et la fraction rappelée selon le nombre de motifs stockés, pour les deux règles.</translation>
    </message>
    <message>
        <source>Save Data...</source>
        <extracomment>button of 136 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Enregistrer les données...</translation>
    </message>
    <message>
        <source>Save Picture...</source>
        <extracomment>button of 136 x 33 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Enregistrer l&apos;image...</translation>
    </message>
    <message>
        <source>Print The Chart</source>
        <extracomment>button of 136 x 33 pixels; it wraps at blanks: keep within it; also the title of its messages</extracomment>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <source>Measure the capacity with this problem&apos;s patterns</source>
        <translation>Mesurer la capacité avec les motifs de ce problème</translation>
    </message>
    <message>
        <source>Measure the capacity with pools from the generator</source>
        <translation>Mesurer la capacité avec des réservoirs du générateur</translation>
    </message>
    <message>
        <source>Number of generated pools</source>
        <translation>Nombre de réservoirs générés</translation>
    </message>
    <message>
        <source>Largest number of patterns stored</source>
        <translation>Plus grand nombre de motifs stockés</translation>
    </message>
    <message>
        <source>Learning rate of both rules</source>
        <translation>Taux d&apos;apprentissage des deux règles</translation>
    </message>
    <message>
        <source>Most epochs of the Delta rule</source>
        <translation>Nombre maximal d&apos;époques de la règle delta</translation>
    </message>
    <message>
        <source>Measure how many patterns the memory holds</source>
        <translation>Mesurer combien de motifs la mémoire retient</translation>
    </message>
    <message>
        <source>Capacity curve: mean cosine and fraction recalled against the patterns stored</source>
        <translation>Courbe de capacité&#xa0;: cosinus moyen et fraction rappelée selon les motifs stockés</translation>
    </message>
    <message>
        <source>Save the capacity curve&apos;s data</source>
        <translation>Enregistrer les données de la courbe de capacité</translation>
    </message>
    <message>
        <source>Save the capacity chart&apos;s picture</source>
        <translation>Enregistrer l&apos;image du graphique de capacité</translation>
    </message>
    <message>
        <source>Print the capacity chart</source>
        <translation>Imprimer le graphique de capacité</translation>
    </message>
    <message>
        <source>Measure Capacity</source>
        <translation>Mesurer la capacité</translation>
    </message>
    <message>
        <source>The largest number of patterns must be a whole number from 1 to %1.</source>
        <translation>Le plus grand nombre de motifs doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>The number of trials must be a whole number from 1 to %1.</source>
        <translation>Le nombre de réservoirs doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>The learning rate must be a number of at least 0.</source>
        <translation>Le taux d&apos;apprentissage doit être un nombre supérieur ou égal à 0.</translation>
    </message>
    <message>
        <source>The most epochs of the Delta rule must be a whole number from 1 to %1.</source>
        <translation>Le nombre maximal d&apos;époques de la règle delta doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>The problem needs at least one input and one output unit.</source>
        <translation>Le problème demande au moins une unité d&apos;entrée et une unité de sortie.</translation>
    </message>
    <message>
        <source>Storing and presenting P = 1 to %1 patterns...</source>
        <translation>Stockage et présentation de P = 1 à %1 motifs...</translation>
    </message>
    <message>
        <source>it is too large for the memory</source>
        <extracomment>stands for %1 in &quot;The capacity could not be measured: %1.&quot;</extracomment>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>The capacity could not be measured: %1.</source>
        <translation>La capacité n&apos;a pas pu être mesurée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>There is no capacity curve yet: click Measure first.</source>
        <translation>Il n&apos;y a pas encore de courbe de capacité&#xa0;: cliquez d&apos;abord sur Mesurer.</translation>
    </message>
    <message>
        <source>Save Capacity Data</source>
        <translation>Enregistrer les données de capacité</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>The curve&apos;s data could not be saved to %1: %2.</source>
        <translation>Les données de la courbe n&apos;ont pas pu être enregistrées dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Save Capacity Picture</source>
        <translation>Enregistrer l&apos;image de capacité</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <translation>Image SVG (*.svg)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>How Many Patterns The Memory Holds (N = %1 Inputs)</source>
        <extracomment>the capacity chart&apos;s title; %1 is the number of input units</extracomment>
        <translation>Combien de motifs la mémoire retient (N = %1 entrées)</translation>
    </message>
    <message>
        <source>Patterns stored (P)</source>
        <translation>Motifs stockés (P)</translation>
    </message>
    <message>
        <source>± one sd</source>
        <extracomment>a legend entry: the bars of one standard deviation either side</extracomment>
        <translation>± un écart-type</translation>
    </message>
    <message>
        <source>%1 cosine</source>
        <extracomment>a legend entry, short: the mean cosine of rule %1 (Hebb or Delta)</extracomment>
        <translation>cosinus %1</translation>
    </message>
    <message>
        <source>%1 recalled</source>
        <extracomment>a legend entry, short: the fraction recalled by rule %1 (Hebb or Delta)</extracomment>
        <translation>rappel %1</translation>
    </message>
    <message>
        <source>dashed: 1/sqrt(1 + (P - 1)/N), what the Hebb rule gives on average for random ±1 patterns of N inputs</source>
        <extracomment>one line in small print under the capacity chart&apos;s title, explaining its dashed curve; the formula stays as it is</extracomment>
        <translation>en tirets&#xa0;: 1/sqrt(1 + (P - 1)/N), ce que donne en moyenne la règle de Hebb pour des motifs aléatoires ±1 de N entrées</translation>
    </message>
    <message>
        <source>prototypes</source>
        <translation>prototypes</translation>
    </message>
    <message>
        <source>exemplars of each prototype</source>
        <translation>exemplaires par prototype</translation>
    </message>
    <message>
        <source>%1 prototypes with %2 exemplars each make more than %3 patterns.</source>
        <translation>%1 prototypes de %2 exemplaires chacun font plus de %3 motifs.</translation>
    </message>
    <message>
        <source>The exemplars&apos; noise must be a number from 0 to 1: the chance that a value differs from its prototype&apos;s.</source>
        <translation>Le bruit des exemplaires doit être un nombre de 0 à 1&#xa0;: la probabilité qu&apos;une valeur diffère de celle de son prototype.</translation>
    </message>
    <message>
        <source>Only exemplars have prototypes.</source>
        <translation>Seuls les exemplaires ont des prototypes.</translation>
    </message>
    <message>
        <source> Here B = %1.</source>
        <translation> Ici B = %1.</translation>
    </message>
    <message>
        <source>For the Delta rule, rates above B = 2 / max ||x||^2 overshoot on the pattern with the largest input.</source>
        <translation>Pour la règle delta, un taux supérieur à B = 2 / max ||x||^2 surcorrige le motif de plus grande entrée.</translation>
    </message>
    <message>
        <source>That is one pattern&apos;s bound: over an epoch the steps add up, and a rate near B can leave the SSE high; B / 4 is safe.</source>
        <translation>C&apos;est la borne d&apos;un seul motif&#xa0;: sur une époque les pas s&apos;additionnent, et un taux proche de B peut laisser la SCE élevée&#xa0;; B / 4 est sûr.</translation>
    </message>
    <message>
        <source>%1 diverged</source>
        <extracomment>a legend entry, short: rule %1 (Hebb or Delta) diverged at the P where its line stands</extracomment>
        <translation>%1 diverge</translation>
    </message>
    <message>
        <source>The inputs are linearly dependent (rank R &lt; P), but the outputs obey the same dependence: a linear memory can still recall every pattern exactly.</source>
        <translation>Les entrées sont linéairement dépendantes (rang R &lt; P), mais les sorties suivent la même dépendance&#xa0;: une mémoire linéaire peut quand même rappeler chaque motif exactement.</translation>
    </message>
    <message>
        <source>Prototypes And Exemplars</source>
        <extracomment>frame title of 280 x 160 pixels, one line: keep within it</extracomment>
        <translation>Prototypes et exemplaires</translation>
    </message>
    <message>
        <source>Noisy Exemplars Of Prototypes</source>
        <extracomment>option of 264 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Exemplaires bruités de prototypes</translation>
    </message>
    <message>
        <source>Prototypes:</source>
        <extracomment>label of 140 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Prototypes&#xa0;:</translation>
    </message>
    <message>
        <source>Exemplars Of Each:</source>
        <extracomment>label of 140 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Par prototype&#xa0;:</translation>
    </message>
    <message>
        <source>Noise:</source>
        <extracomment>label of 140 x 21 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Bruit&#xa0;:</translation>
    </message>
    <message>
        <source>Save Prototypes...</source>
        <extracomment>button of 200 x 27 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Enregistrer les prototypes...</translation>
    </message>
    <message>
        <source>Coding Of The Values</source>
        <extracomment>frame title of 280 x 52 pixels, one line: keep within it</extracomment>
        <translation>Codage des valeurs</translation>
    </message>
    <message>
        <source>As Generated</source>
        <extracomment>option of 120 x 19 pixels, one line beside its mark: keep within it</extracomment>
        <translation>Tel que généré</translation>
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
        <translation>Générer des exemplaires bruités de prototypes aléatoires</translation>
    </message>
    <message>
        <source>Number of prototypes</source>
        <translation>Nombre de prototypes</translation>
    </message>
    <message>
        <source>Number of exemplars of each prototype</source>
        <translation>Nombre d&apos;exemplaires de chaque prototype</translation>
    </message>
    <message>
        <source>Chance that an exemplar&apos;s value differs from its prototype&apos;s</source>
        <translation>Probabilité qu&apos;une valeur d&apos;un exemplaire diffère de celle de son prototype</translation>
    </message>
    <message>
        <source>Save the prototypes of the exemplars as a test file</source>
        <translation>Enregistrer les prototypes des exemplaires comme fichier de test</translation>
    </message>
    <message>
        <source>Values as the generator makes them</source>
        <translation>Valeurs telles que le générateur les produit</translation>
    </message>
    <message>
        <source>Values coded as 0 and 1</source>
        <translation>Valeurs codées en 0 et 1</translation>
    </message>
    <message>
        <source>Values coded as -1 and +1</source>
        <translation>Valeurs codées en -1 et +1</translation>
    </message>
    <message>
        <source>Save The Prototypes</source>
        <translation>Enregistrer les prototypes</translation>
    </message>
    <message>
        <source>There are no prototypes yet: choose Noisy Exemplars Of Prototypes and click Generate first.</source>
        <translation>Il n&apos;y a pas encore de prototypes&#xa0;: choisissez d&apos;abord «&#xa0;Exemplaires bruités de prototypes&#xa0;» et cliquez sur «&#xa0;Générer&#xa0;».</translation>
    </message>
    <message>
        <source>it is the problem&apos;s own file; give the prototypes another name</source>
        <translation>c&apos;est le fichier même du problème&#xa0;; donnez un autre nom aux prototypes</translation>
    </message>
    <message>
        <source>The prototypes could not be saved as %1: %2.</source>
        <translation>Les prototypes n&apos;ont pas pu être enregistrés sous %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Eigenvalues And Rates</source>
        <extracomment>label of 280 x 17 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Valeurs propres et taux</translation>
    </message>
    <message>
        <source>Every input is zero: X^T X has no non-zero eigenvalue, and no rate overshoots.</source>
        <translation>Toutes les entrées sont nulles&#xa0;: X^T X n&apos;a aucune valeur propre non nulle, et aucun taux ne surcorrige.</translation>
    </message>
    <message>
        <source>Eigenvalues of X^T X: the largest is %1, the smallest non-zero %2, their ratio (the condition number) %3. The Delta rule overshoots pattern by pattern above B = %4, with whole-epoch updates above 2 / lambda_max = %5.</source>
        <translation>Valeurs propres de X^T X&#xa0;: la plus grande vaut %1, la plus petite non nulle %2, leur rapport (le conditionnement) %3. La règle delta surcorrige motif par motif au-dessus de B = %4, et par époque entière au-dessus de 2 / lambda_max = %5.</translation>
    </message>
    <message>
        <source>The problem is too large to work out its eigenvalues here.</source>
        <translation>Le problème est trop grand pour calculer ses valeurs propres ici.</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Save The File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Making the report of %1...</source>
        <translation>Rédaction du rapport de %1...</translation>
    </message>
    <message>
        <source>Pattern </source>
        <extracomment>begins a row of the report&apos;s tables; the pattern&apos;s number follows</extracomment>
        <translation>Motif </translation>
    </message>
    <message>
        <source>Distributed Associative Memory Program</source>
        <translation>Programme de mémoire associative distribuée</translation>
    </message>
    <message>
        <source>Results Of Training With File: </source>
        <translation>Résultats de l&apos;apprentissage avec le fichier&#xa0;: </translation>
    </message>
    <message>
        <source>Date Of Analysis: </source>
        <translation>Date de l&apos;analyse&#xa0;: </translation>
    </message>
    <message>
        <source>Time Of Analysis: </source>
        <translation>Heure de l&apos;analyse&#xa0;: </translation>
    </message>
    <message>
        <source>Learning rule: </source>
        <translation>Règle d&apos;apprentissage&#xa0;: </translation>
    </message>
    <message>
        <source>Learning rate: </source>
        <translation>Taux d&apos;apprentissage&#xa0;: </translation>
    </message>
    <message>
        <source>Training completed after </source>
        <translation>Apprentissage terminé après </translation>
    </message>
    <message>
        <source> epochs</source>
        <translation> époques</translation>
    </message>
    <message>
        <source>Network Responses To Each Input Pattern:</source>
        <translation>Réponses du réseau à chaque motif d&apos;entrée&#xa0;:</translation>
    </message>
    <message>
        <source>After training, sum of squared error was: </source>
        <translation>Après l&apos;apprentissage, la somme des carrés des erreurs était&#xa0;: </translation>
    </message>
    <message>
        <source>Network Response Errors To Each Input Pattern:</source>
        <translation>Erreurs des réponses du réseau à chaque motif d&apos;entrée&#xa0;:</translation>
    </message>
    <message>
        <source>Connection weights from input units (rows) to output units (columns):</source>
        <translation>Poids des connexions des unités d&apos;entrée (lignes) vers les unités de sortie (colonnes)&#xa0;:</translation>
    </message>
    <message>
        <source>Out </source>
        <extracomment>a column heading of the weight table: the output unit&apos;s number follows; keep it short</extracomment>
        <translation>Sor </translation>
    </message>
    <message>
        <source>INP </source>
        <extracomment>a row heading of the weight table: the input unit&apos;s number follows; keep it short</extracomment>
        <translation>ENT </translation>
    </message>
    <message>
        <source>The set of input patterns was:</source>
        <translation>L&apos;ensemble des motifs d&apos;entrée était&#xa0;:</translation>
    </message>
    <message>
        <source>The set of desired outputs was:</source>
        <translation>L&apos;ensemble des sorties désirées était&#xa0;:</translation>
    </message>
    <message>
        <source>Network SSE as a function of sweeps of training was:</source>
        <translation>La SCE du réseau en fonction des passes d&apos;apprentissage était&#xa0;:</translation>
    </message>
    <message>
        <source>Sweeps</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Network SSE</source>
        <translation>SCE du réseau</translation>
    </message>
</context>
<context>
    <name>SaveResults</name>
    <message>
        <source>Save Results To A Text File -- Orvane Neural Network Code</source>
        <translation>Enregistrer les résultats dans un fichier texte -- Orvane Neural Network Code</translation>
    </message>
    <message>
        <source>Orvane Distributed Associative Memory Program 2003 Edition</source>
        <extracomment>label of 465 x 89 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Programme Orvane de mémoire associative distribuée, édition 2003</translation>
    </message>
    <message>
        <source>Choose The Name Of The File To Be Saved</source>
        <extracomment>label of 249 x 49 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Choisissez le nom du fichier à enregistrer</translation>
    </message>
    <message>
        <source>Choose The Properties To Save In The File</source>
        <extracomment>label of 249 x 49 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Choisissez ce que le fichier contiendra</translation>
    </message>
    <message>
        <source>Create A New Directory</source>
        <extracomment>button of 152 x 24 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Nouveau répertoire</translation>
    </message>
    <message>
        <source>Create A New Filename</source>
        <extracomment>button of 152 x 24 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Nouveau nom de fichier</translation>
    </message>
    <message>
        <source>Name Of File To Be Saved:</source>
        <extracomment>label of 265 x 25 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Nom du fichier à enregistrer&#xa0;:</translation>
    </message>
    <message>
        <source>General Information (Training info etc.)</source>
        <translation>Informations générales (apprentissage etc.)</translation>
    </message>
    <message>
        <source>Network Responses</source>
        <translation>Réponses du réseau</translation>
    </message>
    <message>
        <source>Network Errors</source>
        <translation>Erreurs du réseau</translation>
    </message>
    <message>
        <source>Connection Weights</source>
        <translation>Poids des connexions</translation>
    </message>
    <message>
        <source>Input Patterns</source>
        <translation>Motifs d&apos;entrée</translation>
    </message>
    <message>
        <source>Output Patterns</source>
        <translation>Motifs de sortie</translation>
    </message>
    <message>
        <source>Network SSE As A Function Of Sweeps</source>
        <translation>SCE du réseau en fonction des passes</translation>
    </message>
    <message>
        <source>Save The File</source>
        <extracomment>button of 152 x 48 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>button of 113 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Drive of the report</source>
        <translation>Lecteur du rapport</translation>
    </message>
    <message>
        <source>Folder of the report</source>
        <translation>Dossier du rapport</translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>Fichier du rapport</translation>
    </message>
    <message>
        <source>Click a file to save the report under its name</source>
        <translation>Cliquez un fichier pour enregistrer le rapport sous son nom</translation>
    </message>
    <message>
        <source>Cannot read the directory %1: %2.</source>
        <translation>Impossible de lire le répertoire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Directory Not Readable</source>
        <translation>Répertoire illisible</translation>
    </message>
    <message>
        <source>Enter name of file to save:</source>
        <translation>Entrez le nom du fichier à enregistrer&#xa0;:</translation>
    </message>
    <message>
        <source>Name File</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Enter name of directory:</source>
        <translation>Entrez le nom du répertoire&#xa0;:</translation>
    </message>
    <message>
        <source>Create Directory</source>
        <translation>Créer un répertoire</translation>
    </message>
    <message>
        <source>Cannot create the directory %1: %2.</source>
        <translation>Impossible de créer le répertoire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>This is not a valid directory name</source>
        <translation>Ce n&apos;est pas un nom de répertoire valide</translation>
    </message>
    <message>
        <source>A directory of that name exists</source>
        <translation>Un répertoire de ce nom existe</translation>
    </message>
    <message>
        <source>A file of that name exists</source>
        <translation>Un fichier de ce nom existe</translation>
    </message>
    <message>
        <source>File already exists -- overwrite it?</source>
        <translation>Le fichier existe déjà -- le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Pre-existing Filename</source>
        <translation>Nom de fichier existant</translation>
    </message>
    <message>
        <source>The report could not be saved to %1: %2.</source>
        <translation>Le rapport n&apos;a pas pu être enregistré dans %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>It is the loaded training file %1; give the file another name</source>
        <translation>C&apos;est le fichier d&apos;apprentissage chargé %1&#xa0;; donnez un autre nom au fichier</translation>
    </message>
    <message>
        <source>It is the loaded training file %1; give the report another name</source>
        <translation>C&apos;est le fichier d&apos;apprentissage chargé %1&#xa0;; donnez un autre nom au rapport</translation>
    </message>
    <message>
        <source>: scroll sideways</source>
        <translation>&#xa0;: défilement horizontal</translation>
    </message>
    <message>
        <source>: scroll up and down</source>
        <translation>&#xa0;: défilement vertical</translation>
    </message>
    <message>
        <source>a directory</source>
        <translation>un répertoire</translation>
    </message>
    <message>
        <source>a FIFO (named pipe)</source>
        <translation>un FIFO (tube nommé)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <source>A directory of that name exists</source>
        <translation>Un répertoire de ce nom existe</translation>
    </message>
    <message>
        <source>It is %1, not a regular file</source>
        <translation>C&apos;est %1, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It leads to %1, which is %2, not a regular file</source>
        <translation>Il mène à %1, qui est %2, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>No such directory</source>
        <translation>Répertoire inexistant</translation>
    </message>
    <message>
        <source>It is the same file as %1</source>
        <translation>C&apos;est le même fichier que %1</translation>
    </message>
    <message>
        <source>The file was replaced while the report was written</source>
        <translation>Le fichier a été remplacé pendant l&apos;écriture du rapport</translation>
    </message>
    <message>
        <source>Mnemra Razu: watch a distributed associative memory learn. Free for teaching.</source>
        <translation>Mnemra Razu&#xa0;: regardez apprendre une mémoire associative distribuée. Gratuit pour l&apos;enseignement.</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>the accessible name of an up-down control&apos;s upper arrow</extracomment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>the accessible name of an up-down control&apos;s lower arrow</extracomment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Pas un répertoire</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No printer is chosen as the default printer, so nothing was printed.<byte value="xd"/>Make one of the installed printers the default and try again.</source>
        <translation>Aucune imprimante n&apos;est choisie par défaut&#xa0;: rien n&apos;a été imprimé.<byte value="xd"/>Définissez l&apos;une des imprimantes installées par défaut et réessayez.</translation>
    </message>
    <message>
        <source>No printer is installed, so nothing was printed.<byte value="xd"/>Install a printer (or make one the default) and try again.</source>
        <translation>Aucune imprimante n&apos;est installée&#xa0;: rien n&apos;a été imprimé.<byte value="xd"/>Installez une imprimante (ou définissez-en une par défaut) et réessayez.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; could not start the print job, so nothing was printed.</source>
        <translation>L&apos;imprimante «&#xa0;%1&#xa0;» n&apos;a pas pu démarrer l&apos;impression&#xa0;: rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>The print job failed, so nothing was printed.</source>
        <translation>L&apos;impression a échoué&#xa0;: rien n&apos;a été imprimé.</translation>
    </message>
    <message>
        <source>Scroll the screen sideways</source>
        <translation>Faire défiler l&apos;écran horizontalement</translation>
    </message>
    <message>
        <source>Scroll the screen up and down</source>
        <translation>Faire défiler l&apos;écran verticalement</translation>
    </message>
    <message>
        <source>the file</source>
        <translation>le fichier</translation>
    </message>
    <message>
        <source>the number of output units</source>
        <translation>le nombre d&apos;unités de sortie</translation>
    </message>
    <message>
        <source>the second header value</source>
        <translation>la deuxième valeur de l&apos;en-tête</translation>
    </message>
    <message>
        <source>the number of input units</source>
        <translation>le nombre d&apos;unités d&apos;entrée</translation>
    </message>
    <message>
        <source>the number of patterns</source>
        <translation>le nombre de motifs</translation>
    </message>
    <message>
        <source>input value %1 of pattern %2</source>
        <translation>la valeur d&apos;entrée %1 du motif %2</translation>
    </message>
    <message>
        <source>desired output %1 of pattern %2</source>
        <translation>la sortie désirée %1 du motif %2</translation>
    </message>
    <message>
        <source>is too large for a whole number</source>
        <translation>est trop grand pour un nombre entier</translation>
    </message>
    <message>
        <source>is negative, so it cannot be a count</source>
        <translation>est négatif, ce ne peut donc pas être un nombre d&apos;éléments</translation>
    </message>
    <message>
        <source>it is too large for the memory</source>
        <translation>il est trop grand pour la mémoire disponible</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is not a number: </source>
        <translation>n&apos;est pas un nombre&#xa0;: </translation>
    </message>
    <message>
        <source>is too large to be held as a number: </source>
        <translation>est trop grand pour être gardé comme nombre&#xa0;: </translation>
    </message>
    <message>
        <source>is missing: the file ends after %1 of the %2 %3</source>
        <translation>manque&#xa0;: le fichier s&apos;arrête après %1 des %2 %3</translation>
    </message>
    <message>
        <source>header values</source>
        <translation>valeurs d&apos;en-tête</translation>
    </message>
    <message>
        <source>values the header announces</source>
        <translation>valeurs annoncées par l&apos;en-tête</translation>
    </message>
    <message>
        <source>is %1, more than the largest count, %2</source>
        <translation>vaut %1, plus que le plus grand nombre permis, %2</translation>
    </message>
    <message>
        <source>announces %1 values, but the file is too short to hold them</source>
        <translation>annonce %1 valeurs, mais le fichier est trop court pour les contenir</translation>
    </message>
    <message>
        <source>The training file &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Le fichier d&apos;apprentissage «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The training file &quot;%1&quot; could not be opened: %2.</source>
        <translation>Le fichier d&apos;apprentissage «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The training file &quot;%1&quot; could not be loaded: %2 (line %3, column %4) %5.</source>
        <translation>Le fichier d&apos;apprentissage «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé&#xa0;: %2 (ligne %3, colonne %4) %5.</translation>
    </message>
    <message>
        <source>Raise the %1</source>
        <extracomment>the up arrow beside a box; %1 is what the box sets, its first letter in lower case unless the sentence starts with it (then it keeps its capital, as German nouns do: &quot;%1 erhöhen&quot;)</extracomment>
        <translation>Augmenter&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lower the %1</source>
        <extracomment>the down arrow beside a box; %1 is what the box sets, its first letter in lower case unless the sentence starts with it (then it keeps its capital, as German nouns do: &quot;%1 verringern&quot;)</extracomment>
        <translation>Diminuer&#xa0;: %1</translation>
    </message>
    <message>
        <source>The test file &quot;%1&quot; could not be opened: %2.</source>
        <translation>Le fichier de test «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The test file &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Le fichier de test «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The test file &quot;%1&quot; could not be loaded: %2 (line %3, column %4) %5.</source>
        <translation>Le fichier de test «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé&#xa0;: %2 (ligne %3, colonne %4) %5.</translation>
    </message>
    <message>
        <source>The later file &quot;%1&quot; could not be opened: %2.</source>
        <translation>Le fichier suivant «&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The later file &quot;%1&quot; could not be loaded: %2.</source>
        <translation>Le fichier suivant «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The later file &quot;%1&quot; could not be loaded: %2 (line %3, column %4) %5.</source>
        <translation>Le fichier suivant «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé&#xa0;: %2 (ligne %3, colonne %4) %5.</translation>
    </message>
</context>
<context>
    <name>TestDAM</name>
    <message>
        <source>No method for continuing has been selected!</source>
        <translation>Aucune façon de continuer n&apos;a été choisie&#xa0;!</translation>
    </message>
    <message>
        <source>Testing The Distributed Associative Memory -- Orvane Neural Network Code</source>
        <translation>Test de la mémoire associative distribuée -- Orvane Neural Network Code</translation>
    </message>
    <message>
        <source>Choose A Method For Examining Network Performance By Double-Clicking One Of The List Items Below:</source>
        <extracomment>label of 368 x 72 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Pour examiner les performances du réseau, double-cliquez une méthode ci-dessous&#xa0;:</translation>
    </message>
    <message>
        <source>Choose A Method For Continuing Training By Double-Clicking One Of The List Items Below:</source>
        <extracomment>label of 368 x 48 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Pour continuer l&apos;apprentissage, double-cliquez une méthode ci-dessous&#xa0;:</translation>
    </message>
    <message>
        <source>Or....</source>
        <extracomment>label of 56 x 32 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Ou....</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <extracomment>button of 130 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Ways of examining the network</source>
        <translation>Façons d&apos;examiner le réseau</translation>
    </message>
    <message>
        <source>Double-click an item, or press Enter on it, to open it</source>
        <translation>Double-cliquez un élément, ou appuyez sur Entrée, pour l&apos;ouvrir</translation>
    </message>
    <message>
        <source>Ways of continuing training</source>
        <translation>Façons de poursuivre l&apos;apprentissage</translation>
    </message>
    <message>
        <source>Double-click an item, or press Enter on it, to choose it</source>
        <translation>Double-cliquez un élément, ou appuyez sur Entrée, pour le choisir</translation>
    </message>
    <message>
        <source>Probe Network Responses To Selected Patterns</source>
        <translation>Sonder les réponses à des motifs choisis</translation>
    </message>
    <message>
        <source>Save Summary As A Text File</source>
        <translation>Enregistrer un résumé en fichier texte</translation>
    </message>
    <message>
        <source>Plot SSE By Sweeps</source>
        <translation>Tracer la SCE selon les passes</translation>
    </message>
    <message>
        <source>Examine The Weights</source>
        <translation>Examiner les poids</translation>
    </message>
    <message>
        <source>Explore The Memory</source>
        <translation>Explorer la mémoire</translation>
    </message>
    <message>
        <source>Reset Weights And Train Again</source>
        <translation>Remettre les poids à zéro et réentraîner</translation>
    </message>
    <message>
        <source>Keep Current Weights And Continue Training</source>
        <translation>Garder les poids et poursuivre l&apos;apprentissage</translation>
    </message>
    <message>
        <source>Train A New Network On A New Problem</source>
        <translation>Entraîner un réseau neuf sur un autre problème</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Train On Another File, Keeping The Weights</source>
        <extracomment>button of 272 x 41 pixels; it wraps at blanks: keep within it</extracomment>
        <translation>Entraîner sur un autre fichier en gardant les poids</translation>
    </message>
    <message>
        <source>Training files (*.net)</source>
        <translation>Fichiers d&apos;apprentissage (*.net)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The chart keeps at most %1 runs: the SSE of the final weights on %2 is not drawn while it is forgotten. Remove a kept run on the chart screen to make room.</source>
        <translation>Le graphique garde au plus %1 essais&#xa0;: la SCE des poids finaux sur %2 n&apos;est pas dessinée pendant qu&apos;il est oublié. Retirez un essai gardé sur l&apos;écran du graphique pour faire de la place.</translation>
    </message>
</context>
<context>
    <name>TestFile</name>
    <message>
        <source>%1 is too large for the memory.</source>
        <translation>%1 est trop grand pour la mémoire.</translation>
    </message>
    <message>
        <source>%1 has %2 input and %3 output units, the memory %4 input and %5 output units: only a file of the memory&apos;s sizes can be recalled or trained on with its weights.</source>
        <translation>%1 a %2 unités d&apos;entrée et %3 unités de sortie, la mémoire %4 unités d&apos;entrée et %5 unités de sortie&#xa0;: seul un fichier aux tailles de la mémoire peut être rappelé ou entraîné avec ses poids.</translation>
    </message>
</context>
<context>
    <name>Theory</name>
    <message>
        <source>The predicted SSE is worked out for the Delta rule only.</source>
        <translation>La SCE prédite n&apos;est calculée que pour la règle delta.</translation>
    </message>
    <message>
        <source>The predicted SSE is worked out for whole-epoch updates only.</source>
        <translation>La SCE prédite n&apos;est calculée que pour les mises à jour par époque entière.</translation>
    </message>
    <message>
        <source>The predicted SSE starts from zero weights, not from a memory trained on other files.</source>
        <translation>La SCE prédite part de poids nuls, non d&apos;une mémoire entraînée sur d&apos;autres fichiers.</translation>
    </message>
    <message>
        <source>The problem has more than %1 inputs and more than %1 patterns: its least-squares memory and eigenvalues would take too long to work out.</source>
        <translation>Le problème a plus de %1 entrées et plus de %1 motifs&#xa0;: calculer sa mémoire des moindres carrés et ses valeurs propres prendrait trop de temps.</translation>
    </message>
    <message>
        <source>Eigenvalues of X^T X: largest %1, smallest non-zero %2, condition number %3.</source>
        <translation>Valeurs propres de X^T X&#xa0;: la plus grande %1, la plus petite non nulle %2, conditionnement %3.</translation>
    </message>
    <message>
        <source>Rate bounds of the Delta rule: %1 pattern by pattern (B = 2 / max ||x||^2), %2 for whole-epoch updates (2 / the largest eigenvalue).</source>
        <translation>Bornes du taux d&apos;apprentissage de la règle delta&#xa0;: %1 motif par motif (B = 2 / max ||x||^2), %2 par époque entière (2 / la plus grande valeur propre).</translation>
    </message>
    <message>
        <source>The least-squares memory W = D X+: of all linear memories the one of least SSE, and of those the one of shortest weights.</source>
        <translation>La mémoire des moindres carrés W = D X+&#xa0;: de toutes les mémoires linéaires celle de SCE minimale, et parmi elles celle aux poids les plus courts.</translation>
    </message>
    <message>
        <source>Rank of the inputs: %1 of %2 patterns (singular values above %3 times the largest count).</source>
        <translation>Rang des entrées&#xa0;: %1 sur %2 motifs (comptent les valeurs singulières au-dessus de %3 fois la plus grande).</translation>
    </message>
    <message>
        <source>Least SSE: %1 (zero weights: %2).</source>
        <translation>SCE minimale&#xa0;: %1 (poids nuls&#xa0;: %2).</translation>
    </message>
    <message>
        <source>Distance of the trained weights to the least-squares weights: %1.</source>
        <translation>Distance des poids entraînés aux poids des moindres carrés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Give at least one number of exemplars per prototype.</source>
        <translation>Donnez au moins un nombre d&apos;exemplaires par prototype.</translation>
    </message>
    <message>
        <source>A curve takes at most %1 numbers of exemplars per prototype.</source>
        <translation>Une courbe prend au plus %1 nombres d&apos;exemplaires par prototype.</translation>
    </message>
    <message>
        <source>The exemplars per prototype must be whole numbers from 1 to %1.</source>
        <translation>Les exemplaires par prototype doivent être des nombres entiers de 1 à %1.</translation>
    </message>
    <message>
        <source>The fresh exemplars per prototype must be a whole number from 1 to %1.</source>
        <translation>Les exemplaires frais par prototype doivent être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>The number of trials must be a whole number from 1 to %1.</source>
        <translation>Le nombre d&apos;essais doit être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>The learning rate must be a number of at least 0.</source>
        <translation>Le taux d&apos;apprentissage doit être un nombre supérieur ou égal à 0.</translation>
    </message>
    <message>
        <source>The Delta rule&apos;s epochs must be a whole number from 1 to %1.</source>
        <translation>Les époques de la règle Delta doivent être un nombre entier de 1 à %1.</translation>
    </message>
    <message>
        <source>At rate %1 an epoch multiplies the SSE, in the long run, by at most %2 for whole-epoch updates (max |1 - rate lambda|^2) and by %3 pattern by pattern (the squared spectral radius of the epoch&apos;s map on the span of the inputs); above 1 it grows.</source>
        <translation>Au taux %1, une époque multiplie la SCE, à la longue, par au plus %2 par époque entière (max |1 - taux lambda|^2) et par %3 motif par motif (le carré du rayon spectral de l&apos;application d&apos;une époque sur l&apos;espace engendré par les entrées)&#xa0;; au-dessus de 1 elle grandit.</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Language</source>
        <extracomment>the label of the page&apos;s choice of language</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Open A Training File...</source>
        <extracomment>the button that opens a training file from the student&apos;s disk</extracomment>
        <translation>Ouvrir un fichier d&apos;apprentissage...</translation>
    </message>
    <message>
        <source>Or drop a training file (.net) onto this box.</source>
        <extracomment>beside the button: a file dragged from the desktop onto the training file&apos;s part of the page</extracomment>
        <translation>Ou déposez un fichier d&apos;apprentissage (.net) sur ce cadre.</translation>
    </message>
    <message>
        <source>Input unit %1 of the cue: %2</source>
        <extracomment>the accessible name of a value of the cue on the exploring part: %1 its input unit, %2 its value; a click changes it</extracomment>
        <translation>Unité d&apos;entrée %1 de l&apos;indice&#xa0;: %2</translation>
    </message>
    <message>
        <source>negated by a click</source>
        <extracomment>after a cue value&apos;s name, in brackets: a click has negated it</extracomment>
        <translation>inversée par un clic</translation>
    </message>
    <message>
        <source>set to 0 by a click</source>
        <extracomment>after a cue value&apos;s name, in brackets: a click has set it to 0</extracomment>
        <translation>mise à 0 par un clic</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <extracomment>the button that writes the page&apos;s state (problem, settings, open section) into the address and copies it</extracomment>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>The link to this page&apos;s state is on the clipboard and in the address bar.</source>
        <extracomment>after Copy Link, when the browser let the page write to the clipboard</extracomment>
        <translation>Le lien vers l&apos;état de cette page est dans le presse-papiers et dans la barre d&apos;adresse.</translation>
    </message>
    <message>
        <source>The link to this page&apos;s state is in the address bar: copy it from there.</source>
        <extracomment>after Copy Link, when the browser did not let the page write to the clipboard</extracomment>
        <translation>Le lien vers l&apos;état de cette page est dans la barre d&apos;adresse&#xa0;: copiez-le depuis là.</translation>
    </message>
    <message>
        <source>Part of the address was ignored: %1.</source>
        <extracomment>the page was opened from a link with parts it cannot use; %1 lists them as the address has them (name=value, separated by commas)</extracomment>
        <translation>Une partie de l&apos;adresse a été ignorée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Save Every Run...</source>
        <extracomment>the button that saves the kept runs and this one in one CSV file (columns run, label, epoch, sse)</extracomment>
        <translation>Enregistrer tous les essais...</translation>
    </message>
    <message>
        <source>The page&apos;s engine could not answer: %1</source>
        <extracomment>a request to the page&apos;s engine (in the browser&apos;s background worker) failed with no failure of the memory&apos;s own; %1 is the reason as the browser or the engine gave it</extracomment>
        <translation>Le moteur de calcul de la page n&apos;a pas pu répondre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Or drop a test file (.net) onto this box.</source>
        <extracomment>beside the button that opens a test file: a file dragged from the desktop onto the probe&apos;s part of the page</extracomment>
        <translation>Ou déposez un fichier de test (.net) sur ce cadre.</translation>
    </message>
    <message>
        <source>Save The Test File&apos;s Recall...</source>
        <extracomment>the button that saves every test pattern&apos;s recall in one CSV file (columns pattern, sse, cosine, recalled_as)</extracomment>
        <translation>Enregistrer le rappel du fichier de test...</translation>
    </message>
    <message>
        <source>Save The SSE After Every Stage...</source>
        <extracomment>the button that saves, after each file trained in turn, the SSE of the final weights on every file (columns stage, trained_file, tested_file, sse)</extracomment>
        <translation>Enregistrer la SCE après chaque étape...</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move along the printouts; the line under the chart names the one reached.</source>
        <extracomment>read out with the SSE chart when it has the keyboard&apos;s focus: the keys that move its cursor from printout to printout, whose epoch and SSE the line under the chart then says</extracomment>
        <translation>Les touches fléchées, Début, Fin, Page précédente et Page suivante parcourent les affichages&#xa0;; la ligne sous le graphique nomme celui atteint.</translation>
    </message>
    <message>
        <source>For P = 1 to the largest, a fresh memory stores the first P patterns: once by one Hebb epoch, once by the Delta rule at the rate for at most the epochs given. Generated pools are random ±1 patterns of the units given, one pool a trial, drawn from the seed.</source>
        <extracomment>the capacity run&apos;s hint on the page, under its boxes: how a run stores and where the random pools come from</extracomment>
        <translation>Pour P = 1 au plus grand, une mémoire neuve stocke les P premiers motifs&#xa0;: par une époque de Hebb, puis par la règle delta au taux et en au plus les époques donnés. Les réservoirs générés sont des motifs ±1 aléatoires des unités données, un réservoir par tirage, tirés de la graine.</translation>
    </message>
    <message>
        <source>A run is under way: stop it before you load another problem.</source>
        <extracomment>said on the page when a training file is opened, dropped or handed over by the problem editor while a run goes on</extracomment>
        <translation>Un essai est en cours&#xa0;: arrêtez-le avant de charger un autre problème.</translation>
    </message>
    <message>
        <source>This run went on from the weights another file left, not from zero weights as a new network does.</source>
        <extracomment>the SSE chart&apos;s note under its legend of kept runs after Train On Another File, Keeping The Weights, in place of the note that every run starts from zero weights</extracomment>
        <translation>Cet essai est parti des poids laissés par un autre fichier, et non de poids nuls comme un nouveau réseau.</translation>
    </message>
    <message>
        <source>How Noisy Exemplars Teach Their Prototypes</source>
        <extracomment>the generalisation curve&apos;s part of the page: its heading</extracomment>
        <translation>Comment des exemplaires bruités enseignent leurs prototypes</translation>
    </message>
    <message>
        <source>Exemplars Per Prototype:</source>
        <extracomment>the generalisation curve: the box of the numbers of exemplars per prototype, one point of the curve each (2,4,8 or FIRST:LAST:STEP)</extracomment>
        <translation>Exemplaires par prototype&#xa0;:</translation>
    </message>
    <message>
        <source>Fresh Exemplars:</source>
        <extracomment>the generalisation curve: the box of the fresh exemplars of each prototype, never trained on</extracomment>
        <translation>Exemplaires neufs&#xa0;:</translation>
    </message>
    <message>
        <source>Each trial draws prototypes from the seed and, for each number of exemplars per prototype, noisy exemplars of them (each input value negated at the noise&apos;s chance). A fresh memory trains on the exemplars by one Hebb epoch, by the Delta rule at the rate for the epochs given, and as the least-squares memory, and answers the prototypes it never saw. Exemplars per prototype: 2,4,8 or a range FIRST:LAST:STEP.</source>
        <extracomment>the generalisation curve&apos;s hint under its boxes</extracomment>
        <translation>Chaque tirage tire des prototypes de la graine et, pour chaque nombre d&apos;exemplaires par prototype, des exemplaires bruités de ceux-ci (chaque valeur d&apos;entrée inversée avec la probabilité du bruit). Une mémoire neuve apprend les exemplaires par une époque de Hebb, par la règle delta au taux pendant les époques données, et comme mémoire des moindres carrés, puis répond aux prototypes qu&apos;elle n&apos;a jamais vus. Exemplaires par prototype&#xa0;: 2,4,8 ou une plage PREMIER:DERNIER:PAS.</translation>
    </message>
    <message>
        <source>Measure how well the memory answers the prototypes</source>
        <extracomment>the generalisation curve: the button&apos;s description</extracomment>
        <translation>Mesurer si la mémoire répond bien aux prototypes</translation>
    </message>
    <message>
        <source>Measure draws here the mean cosine of the prototypes against the exemplars per prototype, for the Hebb rule, the Delta rule and the least-squares memory.</source>
        <extracomment>the generalisation curve: what the chart&apos;s place says before a curve</extracomment>
        <translation>Mesurer trace ici le cosinus moyen des prototypes selon les exemplaires par prototype, pour la règle de Hebb, la règle delta et la mémoire des moindres carrés.</translation>
    </message>
    <message>
        <source>Mean Cosine Of The Prototypes Against The Exemplars Per Prototype</source>
        <extracomment>the generalisation curve&apos;s chart: its title</extracomment>
        <translation>Cosinus moyen des prototypes selon les exemplaires par prototype</translation>
    </message>
    <message>
        <source>Exemplars per prototype</source>
        <extracomment>the generalisation curve&apos;s chart: the horizontal axis</extracomment>
        <translation>Exemplaires par prototype</translation>
    </message>
    <message>
        <source>Mean cosine of the prototypes</source>
        <extracomment>the generalisation curve&apos;s chart: the vertical axis</extracomment>
        <translation>Cosinus moyen des prototypes</translation>
    </message>
    <message>
        <source>Hebb rule</source>
        <extracomment>the generalisation curve&apos;s chart: the legend&apos;s entry of the Hebb rule</extracomment>
        <translation>Règle de Hebb</translation>
    </message>
    <message>
        <source>Delta rule</source>
        <extracomment>the generalisation curve&apos;s chart: the legend&apos;s entry of the Delta rule</extracomment>
        <translation>Règle delta</translation>
    </message>
    <message>
        <source>Least-squares memory</source>
        <extracomment>the generalisation curve&apos;s chart: the legend&apos;s entry of the least-squares memory W = D X+</extracomment>
        <translation>Mémoire des moindres carrés</translation>
    </message>
    <message>
        <source>Training on the exemplars, trial by trial...</source>
        <extracomment>the generalisation curve&apos;s progress while it runs</extracomment>
        <translation>Apprentissage des exemplaires, tirage par tirage...</translation>
    </message>
    <message>
        <source>Save the generalisation curve&apos;s data</source>
        <extracomment>the generalisation curve&apos;s Save Data button: its description</extracomment>
        <translation>Enregistrer les données de la courbe de généralisation</translation>
    </message>
    <message>
        <source>The exemplars per prototype are a list of whole numbers such as 2,4,8 or a range FIRST:LAST:STEP.</source>
        <extracomment>the generalisation curve: the box of the numbers of exemplars per prototype holds no such list</extracomment>
        <translation>Les exemplaires par prototype sont une liste de nombres entiers comme 2,4,8 ou une plage PREMIER:DERNIER:PAS.</translation>
    </message>
    <message>
        <source>The Delta rule diverged at %1 exemplars per prototype: its rate %2 is above what those patterns bear (bound B = %3).</source>
        <extracomment>the generalisation curve: the Delta rule overflowed at a count; %1 is the count of exemplars per prototype, %2 the rate, %3 the rate bound 2 / max ||x||^2 of those patterns</extracomment>
        <translation>La règle delta a divergé à %1 exemplaires par prototype&#xa0;: son taux %2 dépasse ce que ces motifs supportent (borne B = %3).</translation>
    </message>
    <message>
        <source>The generalisation curve could not be measured: %1.</source>
        <extracomment>the generalisation curve could not be measured; %1 is the reason</extracomment>
        <translation>La courbe de généralisation n&apos;a pas pu être mesurée&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>editor::CosineMap</name>
    <message>
        <source>Patterns %1 and %2: cosine %3</source>
        <translation>Motifs %1 et %2&#xa0;: cosinus %3</translation>
    </message>
</context>
<context>
    <name>editor::PatternGrid</name>
    <message>
        <source>The problem has no patterns.</source>
        <translation>Le problème n&apos;a aucun motif.</translation>
    </message>
    <message>
        <source>Patterns of more than %1 units a side are made with the generators.</source>
        <translation>Les motifs de plus de %1 unités par côté se créent avec les générateurs.</translation>
    </message>
    <message>
        <source>Input Of Pattern %1</source>
        <translation>Entrée du motif %1</translation>
    </message>
    <message>
        <source>Desired Output Of Pattern %1</source>
        <translation>Sortie désirée du motif %1</translation>
    </message>
    <message>
        <source>Black +1, white -1, grey 0. Click a cell, or type a number into it.</source>
        <extracomment>the key under the editor&apos;s grids, about 360 pixels wide: keep it short</extracomment>
        <translation>Noir +1, blanc -1, gris 0. Cliquez une case ou tapez-y un nombre.</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <source>Desired output %1</source>
        <translation>Sortie désirée %1</translation>
    </message>
</context>
<context>
    <name>problems::ProblemDocument</name>
    <message>
        <source>Set a value</source>
        <translation>Modifier une valeur</translation>
    </message>
    <message>
        <source>Change the sizes</source>
        <translation>Changer les tailles</translation>
    </message>
    <message>
        <source>Add a pattern</source>
        <translation>Ajouter un motif</translation>
    </message>
    <message>
        <source>Remove a pattern</source>
        <translation>Retirer un motif</translation>
    </message>
    <message>
        <source>Duplicate a pattern</source>
        <translation>Dupliquer un motif</translation>
    </message>
    <message>
        <source>Move a pattern</source>
        <translation>Déplacer un motif</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>tabulo::Announcer</name>
    <message>
        <source>memory</source>
        <translation>mémoire</translation>
    </message>
    <message>
        <source>memory cleared</source>
        <translation>mémoire effacée</translation>
    </message>
    <message>
        <source>extended layout</source>
        <translation>disposition étendue</translation>
    </message>
    <message>
        <source>compact layout</source>
        <translation>disposition compacte</translation>
    </message>
</context>
<context>
    <name>tabulo::CalcMenu</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Audible Warning</source>
        <translation>Avertissement sonore</translation>
    </message>
    <message>
        <source>Show Menu Hint</source>
        <translation>Afficher l&apos;info-bulle du menu</translation>
    </message>
</context>
<context>
    <name>tabulo::ErrorReport</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d&apos;enregistrer %1</translation>
    </message>
    <message>
        <source>Printing is unavailable</source>
        <translation>L&apos;impression n&apos;est pas disponible</translation>
    </message>
</context>
<context>
    <name>tabulo::KeyTable</name>
    <message>
        <source>Clear entry</source>
        <translation>Effacer l&apos;entrée</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Effacer la mémoire</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Rappel mémoire</translation>
    </message>
    <message>
        <source>Memory minus</source>
        <translation>Mémoire moins</translation>
    </message>
    <message>
        <source>Memory plus</source>
        <translation>Mémoire plus</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Changer de signe</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>x to the power n</source>
        <translation>x puissance n</translation>
    </message>
    <message>
        <source>n-th root of x</source>
        <translation>Racine n-ième de x</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e puissance x</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarithme népérien</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arc sinus</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arc cosinus</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arc tangente</translation>
    </message>
    <message>
        <source>Degrees or radians</source>
        <translation>Degrés ou radians</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arrondir</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Étendre</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Réduire</translation>
    </message>
</context>
<context>
    <name>tabulo::Keypad</name>
    <message>
        <source>Double click toggles show operator</source>
        <translation>Double-clic&#xa0;: afficher ou masquer l&apos;opérateur</translation>
    </message>
</context>
<context>
    <name>tabulo::KeypadDisplay</name>
    <message>
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Memory holds a value</source>
        <translation>La mémoire contient une valeur</translation>
    </message>
    <message>
        <source>Pending operator</source>
        <translation>Opérateur en attente</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
</context>
<context>
    <name>tabulo::TAboutCalc</name>
    <message>
        <source>© 2026 the Tabulo developers</source>
        <translation>© 2026 les auteurs de Tabulo</translation>
    </message>
    <message>
        <source>Free software under the</source>
        <translation>Logiciel libre sous la</translation>
    </message>
    <message>
        <source>GNU GPL, version 3 or later;</source>
        <translation>GNU GPL, v. 3 ou ultérieure&#xa0;;</translation>
    </message>
    <message>
        <source>with NO WARRANTY.</source>
        <translation>sans AUCUNE GARANTIE.</translation>
    </message>
    <message>
        <source>About TabuloCalc</source>
        <translation>À propos de TabuloCalc</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>tabulo::TCalcul</name>
    <message>
        <source>Right Click for Menu</source>
        <translation>Clic droit pour le menu</translation>
    </message>
    <message>
        <source>Right Click for Menu, Double Click for Tape</source>
        <translation>Clic droit pour le menu, double-clic pour la bande</translation>
    </message>
</context>
<context>
    <name>tabulo::TInstructions</name>
    <message>
        <source>Tabulo Calculator Instructions</source>
        <translation>Tabulo Calculator – Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>          Tabulo Calculator for Windows   Version 2.1   © 2026 the Tabulo developers</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>          Tabulo Calculator for Windows   Version 2.1   © 2026 les auteurs de Tabulo</translation>
    </message>
    <message>
        <source>  You can work the calculator with the mouse, one click per key, or from the keyboard. The mouse is almost as quick, because the keys are small and sit close together. The calculator stays on top of your other windows, so park it somewhere out of the way. A right click anywhere on it, or the keyboard&apos;s Menu key, opens a menu where you can turn Always on Top off, read About and these instructions, stop the menu hint from showing, and switch the warning beeps on or off. The window can be minimised like any other.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Vous pouvez utiliser la calculatrice à la souris, un clic par touche, ou au clavier. La souris est presque aussi rapide, car les touches sont petites et serrées les unes contre les autres. La calculatrice reste au-dessus de vos autres fenêtres&#xa0;: placez-la donc à l&apos;écart. Un clic droit n&apos;importe où sur elle, ou la touche Menu du clavier, ouvre un menu où vous pouvez désactiver Toujours au premier plan, lire À propos et ce mode d&apos;emploi, empêcher l&apos;info-bulle du menu de s&apos;afficher, et activer ou désactiver les bips d&apos;avertissement. La fenêtre peut être réduite comme n&apos;importe quelle autre.</translation>
    </message>
    <message>
        <source>  When you close the calculator it stores all of its optional settings, the place of its window and what its memory holds in an INI settings file, tabcal21.INI, in your configuration folder (normally ~/.config), and it picks them up again the next time it starts.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Quand vous fermez la calculatrice, elle enregistre tous ses réglages, la position de sa fenêtre et le contenu de sa mémoire dans un fichier de réglages INI, tabcal21.INI, dans votre dossier de configuration (généralement ~/.config), et les reprend au démarrage suivant.</translation>
    </message>
    <message>
        <source>  The functions needed less often, and the trigonometric ones, stay out of sight until you press Extend, which makes the window taller. Pi (key P) and the power key (^) work at all times, extended or not. N switches the extension on and off from the keyboard, and R rounds at all times; the other extended functions need the mouse.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Les fonctions moins souvent utilisées, et les fonctions trigonométriques, restent cachées jusqu&apos;à ce que vous appuyiez sur Extend, qui agrandit la fenêtre en hauteur. Pi (touche P) et la touche puissance (^) fonctionnent toujours, fenêtre étendue ou non. N affiche ou masque l&apos;extension au clavier, et R arrondit à tout moment&#xa0;; les autres fonctions étendues demandent la souris.</translation>
    </message>
    <message>
        <source>  The digits and the symbols + - * / ^ % that your keyboard has are typed directly; where your language writes a decimal comma, the comma key types the point too. On the calculator the divide key shows ÷ and the multiply key shows ×. The other keys, whose letters work by their place on any keyboard layout, are:</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Les chiffres et les symboles + - * / ^ % de votre clavier se tapent directement&#xa0;; là où votre langue écrit une virgule décimale, la touche virgule tape aussi le point. Sur la calculatrice, la touche de division affiche ÷ et la touche de multiplication affiche ×. Les autres touches, dont les lettres agissent selon leur place sur toute disposition de clavier, sont&#xa0;:</translation>
    </message>
    <message>
        <source>  Equals ...................................... Enter or Space Bar
  Clear Entry ............................... C
  Clear ........................................ Esc
  Plus/Minus (±) ......................... M
  Invert (1/x) .............................. I
  Square (x²) .............................. S
  Square Root ............................. Q
  Pi ............................................. P
  Round ...................................... R</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Égal .......................................... Entrée ou Espace
  Effacer l&apos;entrée ........................ C
  Effacer ..................................... Échap
  Plus/moins (±) ......................... M
  Inverse (1/x) ............................ I
  Carré (x²) ................................. S
  Racine carrée ........................... Q
  Pi ............................................. P
  Arrondir .................................... R</translation>
    </message>
    <message>
        <source>  Use Round when the floating-point arithmetic leaves you with a result such as 19.9999999999 or 20.0000000000 where you expected 20.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Utilisez Arrondir quand l&apos;arithmétique à virgule flottante vous laisse un résultat comme 19.9999999999 ou 20.0000000000 là où vous attendiez 20.</translation>
    </message>
    <message>
        <source>  Memory Clear .......................... F5
  Memory Recall ......................... F6
  Memory Minus ......................... F7
  Memory Plus ............................ F8</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Effacer la mémoire ................... F5
  Rappel mémoire ...................... F6
  Mémoire moins ........................ F7
  Mémoire plus ........................... F8</translation>
    </message>
    <message>
        <source>  Ctrl+C or Ctrl+Insert copies the number on the display, and Ctrl+V or Shift+Insert pastes a number into the calculator the way Memory Recall brings back the memory; anything that is not a single number is refused with a beep. A middle click on the display pastes the text you last selected.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+C ou Ctrl+Inser copie le nombre affiché, et Ctrl+V ou Maj+Inser colle un nombre dans la calculatrice comme Rappel mémoire ramène la mémoire&#xa0;; tout ce qui n&apos;est pas un nombre unique est refusé avec un bip. Un clic milieu sur l&apos;affichage colle le dernier texte que vous avez sélectionné.</translation>
    </message>
    <message>
        <source>  The small panel beside the display repeats the operator you pressed last, as a reminder. A double click on that panel switches the reminder off, and another brings it back.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Le petit panneau à côté de l&apos;affichage répète, pour mémoire, le dernier opérateur sur lequel vous avez appuyé. Un double-clic sur ce panneau désactive ce rappel, et un autre le rétablit.</translation>
    </message>
    <message>
        <source>  If you press the wrong operator, simply press the right one next: it takes the place of the first. 23 + 2 = gives 25, and 23 + ÷ 2 = gives 11.5, because the ÷ replaced the +. So 23 ÷ − 2 = gives 21, not −11.5, as the minus replaced the divide; to get −11.5, key in 23 ÷ 2 ± =.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Si vous appuyez sur le mauvais opérateur, appuyez simplement ensuite sur le bon&#xa0;: il prend la place du premier. 23 + 2 = donne 25, et 23 + ÷ 2 = donne 11.5, car le ÷ a remplacé le +. Ainsi 23 ÷ − 2 = donne 21, et non −11.5, car le moins a remplacé la division&#xa0;; pour obtenir −11.5, tapez 23 ÷ 2 ± =.</translation>
    </message>
    <message>
        <source>  The power and n-th root operators cannot be replaced by another operator. With a negative number only whole powers and whole roots are possible, and of the roots only the odd ones. The operator comes second, after the number it acts on: 3 ^ 5 = gives 243, and 5 ^ 3 = gives 125.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Les opérateurs puissance et racine n-ième ne peuvent pas être remplacés par un autre opérateur. Avec un nombre négatif, seules les puissances entières et les racines entières sont possibles, et parmi les racines seulement les impaires. L&apos;opérateur vient en second, après le nombre sur lequel il agit&#xa0;: 3 ^ 5 = donne 243, et 5 ^ 3 = donne 125.</translation>
    </message>
    <message>
        <source>  The conversion functions (plus/minus, invert, square, square root, e to the x and Ln) and the trigonometric functions act at once on the value in the display; there is no need to press =.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Les fonctions de conversion (plus/moins, inverse, carré, racine carrée, e puissance x et Ln) et les fonctions trigonométriques agissent aussitôt sur la valeur affichée&#xa0;; inutile d&apos;appuyer sur =.</translation>
    </message>
    <message>
        <source>  Switching between degrees and radians leaves the value in the display as it is and changes only how the functions read it: in degrees SIN 30 gives 0.5, and in radians ASN 0.5 gives 0.52359877559. Better not switch in the middle of a calculation.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Passer des degrés aux radians, ou l&apos;inverse, laisse la valeur affichée telle quelle et change seulement la façon dont les fonctions la lisent&#xa0;: en degrés, SIN 30 donne 0.5, et en radians, ASN 0.5 donne 0.52359877559. Mieux vaut ne pas changer en plein calcul.</translation>
    </message>
    <message>
        <source>  Clear Entry (CE) throws away only the number you are typing: 10 + 27 CE 5 = gives 15.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Effacer l&apos;entrée (CE) ne supprime que le nombre en cours de saisie&#xa0;: 10 + 27 CE 5 = donne 15.</translation>
    </message>
    <message>
        <source>  Clear (C) starts again from nothing and clears everything except the memory. Minimising the window leaves the calculation as it was.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Effacer (C) repart de zéro et efface tout sauf la mémoire. Réduire la fenêtre laisse le calcul tel qu&apos;il était.</translation>
    </message>
    <message>
        <source>  Percent works in two steps: 150 + 10 % shows 15, which is ten percent of 150, and = then gives 165.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Le pourcentage se fait en deux temps&#xa0;: 150 + 10 % affiche 15, soit dix pour cent de 150, puis = donne 165.</translation>
    </message>
    <message>
        <source>  The largest number you can type is ±9,999,999,999,999, thirteen digits. Larger results appear in exponent form, such as 1.25E14. To enter a number like that, multiply by a power of ten with the x to the n key, as in 1.25 × 10 ^ 14 =, but first write down or store the current result and clear. Inside, the calculator keeps full precision, yet once you press = the value in the display is what it goes on with.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Le plus grand nombre que vous pouvez taper est ±9&#xa0;999&#xa0;999&#xa0;999&#xa0;999, treize chiffres. Les résultats plus grands s&apos;affichent sous forme exponentielle, comme 1.25E14. Pour saisir un tel nombre, multipliez par une puissance de dix avec la touche x puissance n, comme dans 1.25 × 10 ^ 14 =, mais notez ou mettez d&apos;abord en mémoire le résultat en cours, puis effacez. En interne, la calculatrice garde toute sa précision, mais dès que vous appuyez sur =, c&apos;est avec la valeur affichée qu&apos;elle continue.</translation>
    </message>
    <message>
        <source>  Practise a little and try things out: that is the quickest way to get to know the calculator.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Exercez-vous un peu et faites des essais&#xa0;: c&apos;est le moyen le plus rapide de connaître la calculatrice.</translation>
    </message>
    <message>
        <source>  Ctrl+Plus (or Ctrl+=) draws the whole calculator a step larger, up to four times its size where the screen has room, and Ctrl+Minus a step smaller; Ctrl+0 brings it back to its normal size. Ctrl with the mouse wheel over the calculator does the same. These instructions and the tape grow with it, and the calculator starts at the same size next time.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+Plus (ou Ctrl+=) agrandit toute la calculatrice d&apos;un cran, jusqu&apos;à quatre fois sa taille si l&apos;écran a la place, et Ctrl+Moins la réduit d&apos;un cran&#xa0;; Ctrl+0 lui rend sa taille normale. Ctrl avec la molette de la souris au-dessus de la calculatrice fait de même. Ce mode d&apos;emploi et la bande grandissent avec elle, et au prochain démarrage, la calculatrice reprend la même taille.</translation>
    </message>
    <message>
        <source>  With a screen reader such as Orca, the calculator says once what each key produced. =, percent, the functions, Plus/Minus, Pi, Memory Recall, a paste, Clear and Clear Entry say the number in the display; + - × ÷ and the power keys say it only where it changed, as the 5 of 2 + 3 +. An error is said at once, as the display shows it. M+, M- and MC say &quot;memory&quot; while the memory holds a value and &quot;memory cleared&quot; when it is empty; switching between degrees and radians, or between the layouts, says the new one. The digits and the point you type are not announced, because the screen reader says the keys as you press them. Each key says its name and its keyboard key, and in the tape Ctrl+End reaches the newest line.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Avec un lecteur d&apos;écran comme Orca, la calculatrice dit une fois ce que chaque touche a donné. =, le pourcentage, les fonctions, plus/moins, Pi, Rappel mémoire, un collage, Effacer et Effacer l&apos;entrée disent le nombre affiché&#xa0;; + - × ÷ et les touches de puissance ne le disent que s&apos;il a changé, comme le 5 de 2 + 3 +. Une erreur est dite aussitôt, telle que l&apos;affichage la montre. M+, M- et MC disent «&#xa0;mémoire&#xa0;» tant que la mémoire contient une valeur et «&#xa0;mémoire effacée&#xa0;» quand elle est vide&#xa0;; passer des degrés aux radians, ou d&apos;une disposition à l&apos;autre, dit la nouvelle. Les chiffres et le point que vous tapez ne sont pas annoncés, car le lecteur d&apos;écran dit les touches à mesure que vous les pressez. Chaque touche dit son nom et sa touche du clavier, et dans la bande Ctrl+Fin atteint la ligne la plus récente.</translation>
    </message>
    <message>
        <source>  Ctrl+T, or a double click on the display, opens the tape beside the calculator, and Ctrl+T again, in either window, or another double click on the display closes it. The tape writes down every step as you take it, in columns as on a printing calculator&apos;s paper: each number with its operator or function, the results after = in bold, the memory keys, error messages, and a rule where Clear starts again; each run of the calculator begins with its date and time. It stays beside the calculator when the calculator moves, zooms or extends, until you move it elsewhere. You can go on typing into the calculator while it is open. Click into the tape to select and copy lines (Ctrl+A, Ctrl+C); Ctrl+S there saves it as a text or CSV file, and Ctrl+P prints it, also to a PDF file; a right click there offers Copy, Select All, Save As, Print and Clear Tape. The last 1,000 lines are kept between runs, in tabulocalc/tape.txt in your state folder (normally ~/.local/state).</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+T, ou un double-clic sur l&apos;affichage, ouvre la bande à côté de la calculatrice, et Ctrl+T à nouveau, dans l&apos;une ou l&apos;autre fenêtre, ou un autre double-clic sur l&apos;affichage la ferme. La bande note chaque étape au fur et à mesure, en colonnes comme sur le papier d&apos;une calculatrice imprimante&#xa0;: chaque nombre avec son opérateur ou sa fonction, les résultats après = en gras, les touches mémoire, les messages d&apos;erreur, et un trait là où Effacer repart de zéro&#xa0;; chaque session de la calculatrice commence par sa date et son heure. La bande reste à côté de la calculatrice quand celle-ci se déplace, s&apos;agrandit ou s&apos;étend, jusqu&apos;à ce que vous la déplaciez ailleurs. Vous pouvez continuer à taper dans la calculatrice pendant qu&apos;elle est ouverte. Cliquez dans la bande pour sélectionner et copier des lignes (Ctrl+A, Ctrl+C)&#xa0;; Ctrl+S l&apos;y enregistre comme fichier texte ou CSV, et Ctrl+P l&apos;imprime, aussi dans un fichier PDF&#xa0;; un clic droit y propose Copier, Tout sélectionner, Enregistrer sous, Imprimer et Effacer la bande. Les 1&#xa0;000 dernières lignes sont conservées d&apos;une session à l&apos;autre, dans tabulocalc/tape.txt de votre dossier d&apos;état (généralement ~/.local/state).</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeExport</name>
    <message>
        <source>Save Tape As</source>
        <translation>Enregistrer la bande sous</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>tape</source>
        <translation>bande</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeFile</name>
    <message>
        <source>the tape</source>
        <translation>la bande</translation>
    </message>
</context>
<context>
    <name>tabulo::TapePaper</name>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeWindow</name>
    <message>
        <source>Tape</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Clear Tape</source>
        <translation>Effacer la bande</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeWindowState</name>
    <message>
        <source>the Tape window&apos;s state</source>
        <translation>l&apos;état de la fenêtre Bande</translation>
    </message>
</context>
</TS>

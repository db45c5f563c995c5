<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>tabulo::Announcer</name>
    <message>
        <source>memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>memory cleared</source>
        <translation>Speicher gelöscht</translation>
    </message>
    <message>
        <source>extended layout</source>
        <translation>erweiterte Ansicht</translation>
    </message>
    <message>
        <source>compact layout</source>
        <translation>kompakte Ansicht</translation>
    </message>
</context>
<context>
    <name>tabulo::CalcMenu</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Audible Warning</source>
        <translation>Warnton</translation>
    </message>
    <message>
        <source>Show Menu Hint</source>
        <translation>Menühinweis anzeigen</translation>
    </message>
</context>
<context>
    <name>tabulo::ErrorReport</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Printing is unavailable</source>
        <translation>Drucken ist nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>tabulo::KeyTable</name>
    <message>
        <source>Clear entry</source>
        <translation>Eingabe löschen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Speicher löschen</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Speicher abrufen</translation>
    </message>
    <message>
        <source>Memory minus</source>
        <translation>Speicher minus</translation>
    </message>
    <message>
        <source>Memory plus</source>
        <translation>Speicher plus</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>x to the power n</source>
        <translation>x hoch n</translation>
    </message>
    <message>
        <source>n-th root of x</source>
        <translation>n-te Wurzel aus x</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e hoch x</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>Degrees or radians</source>
        <translation>Grad oder Bogenmaß</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Erweitern</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Verkleinern</translation>
    </message>
</context>
<context>
    <name>tabulo::Keypad</name>
    <message>
        <source>Double click toggles show operator</source>
        <translation>Doppelklick blendet den Operator ein oder aus</translation>
    </message>
</context>
<context>
    <name>tabulo::KeypadDisplay</name>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Memory holds a value</source>
        <translation>Der Speicher enthält einen Wert</translation>
    </message>
    <message>
        <source>Pending operator</source>
        <translation>Ausstehender Operator</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Bogenmaß</translation>
    </message>
</context>
<context>
    <name>tabulo::TAboutCalc</name>
    <message>
        <source>© 2026 the Tabulo developers</source>
        <translation>© 2026 die Tabulo-Entwickler</translation>
    </message>
    <message>
        <source>Free software under the</source>
        <translation>Freie Software unter der</translation>
    </message>
    <message>
        <source>GNU GPL, version 3 or later;</source>
        <translation>GNU GPL, ab Version 3;</translation>
    </message>
    <message>
        <source>with NO WARRANTY.</source>
        <translation>ohne JEDE GEWÄHRLEISTUNG.</translation>
    </message>
    <message>
        <source>About TabuloCalc</source>
        <translation>Über TabuloCalc</translation>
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
        <translation>Rechtsklick öffnet das Menü</translation>
    </message>
    <message>
        <source>Right Click for Menu, Double Click for Tape</source>
        <translation>Rechtsklick öffnet das Menü, Doppelklick den Rechenstreifen</translation>
    </message>
</context>
<context>
    <name>tabulo::TInstructions</name>
    <message>
        <source>Tabulo Calculator Instructions</source>
        <translation>Tabulo Calculator – Anleitung</translation>
    </message>
    <message>
        <source>          Tabulo Calculator for Windows   Version 2.1   © 2026 the Tabulo developers</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>          Tabulo Calculator for Windows   Version 2.1   © 2026 die Tabulo-Entwickler</translation>
    </message>
    <message>
        <source>  You can work the calculator with the mouse, one click per key, or from the keyboard. The mouse is almost as quick, because the keys are small and sit close together. The calculator stays on top of your other windows, so park it somewhere out of the way. A right click anywhere on it, or the keyboard&apos;s Menu key, opens a menu where you can turn Always on Top off, read About and these instructions, stop the menu hint from showing, and switch the warning beeps on or off. The window can be minimised like any other.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Sie können den Rechner mit der Maus bedienen, ein Klick je Taste, oder mit der Tastatur. Die Maus ist fast ebenso schnell, weil die Tasten klein sind und dicht beieinander liegen. Der Rechner bleibt über Ihren anderen Fenstern, stellen Sie ihn also irgendwo ab, wo er nicht stört. Ein Rechtsklick irgendwo auf ihm oder die Menütaste der Tastatur öffnet ein Menü, in dem Sie „Immer im Vordergrund“ ausschalten, „Über“ und diese Anleitung lesen, den Menühinweis abschalten und den Warnton ein- oder ausschalten können. Das Fenster lässt sich wie jedes andere minimieren.</translation>
    </message>
    <message>
        <source>  When you close the calculator it stores all of its optional settings, the place of its window and what its memory holds in an INI settings file, tabcal21.INI, in your configuration folder (normally ~/.config), and it picks them up again the next time it starts.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Beim Schließen speichert der Rechner alle seine Einstellungen, die Lage seines Fensters und den Inhalt seines Speichers in einer INI-Einstellungsdatei, tabcal21.INI, in Ihrem Konfigurationsordner (normalerweise ~/.config), und beim nächsten Start liest er sie wieder ein.</translation>
    </message>
    <message>
        <source>  The functions needed less often, and the trigonometric ones, stay out of sight until you press Extend, which makes the window taller. Pi (key P) and the power key (^) work at all times, extended or not. N switches the extension on and off from the keyboard, and R rounds at all times; the other extended functions need the mouse.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Die seltener gebrauchten Funktionen und die trigonometrischen bleiben verborgen, bis Sie Extend drücken; dann wird das Fenster höher. Pi (Taste P) und die Potenztaste (^) funktionieren immer, ob erweitert oder nicht. N schaltet die Erweiterung über die Tastatur ein und aus, und R rundet jederzeit; die übrigen erweiterten Funktionen brauchen die Maus.</translation>
    </message>
    <message>
        <source>  The digits and the symbols + - * / ^ % that your keyboard has are typed directly; where your language writes a decimal comma, the comma key types the point too. On the calculator the divide key shows ÷ and the multiply key shows ×. The other keys, whose letters work by their place on any keyboard layout, are:</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Die Ziffern und die Zeichen + - * / ^ %, die Ihre Tastatur hat, werden direkt getippt; wo Ihre Sprache ein Dezimalkomma schreibt, tippt die Kommataste ebenfalls den Punkt. Auf dem Rechner zeigt die Divisionstaste ÷ und die Multiplikationstaste ×. Die übrigen Tasten, deren Buchstaben nach ihrer Lage auf jeder Tastaturbelegung wirken, sind:</translation>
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
        <translation>  Gleich ...................................... Eingabetaste oder Leertaste
  Eingabe löschen ...................... C
  Löschen ................................... Esc
  Vorzeichenwechsel (±) ............ M
  Kehrwert (1/x) .......................... I
  Quadrat (x²) ............................. S
  Quadratwurzel ......................... Q
  Pi ............................................. P
  Runden .................................... R</translation>
    </message>
    <message>
        <source>  Use Round when the floating-point arithmetic leaves you with a result such as 19.9999999999 or 20.0000000000 where you expected 20.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Verwenden Sie „Runden“, wenn Ihnen die Gleitkommarechnung ein Ergebnis wie 19.9999999999 oder 20.0000000000 liefert, wo Sie 20 erwartet haben.</translation>
    </message>
    <message>
        <source>  Memory Clear .......................... F5
  Memory Recall ......................... F6
  Memory Minus ......................... F7
  Memory Plus ............................ F8</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Speicher löschen ..................... F5
  Speicher abrufen ..................... F6
  Speicher minus ........................ F7
  Speicher plus ........................... F8</translation>
    </message>
    <message>
        <source>  Ctrl+C or Ctrl+Insert copies the number on the display, and Ctrl+V or Shift+Insert pastes a number into the calculator the way Memory Recall brings back the memory; anything that is not a single number is refused with a beep. A middle click on the display pastes the text you last selected.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Strg+C oder Strg+Einfg kopiert die Zahl in der Anzeige, und Strg+V oder Umschalt+Einfg fügt eine Zahl so in den Rechner ein, wie „Speicher abrufen“ den Speicher zurückholt; alles, was keine einzelne Zahl ist, wird mit einem Warnton abgewiesen. Ein Mittelklick auf die Anzeige fügt den zuletzt markierten Text ein.</translation>
    </message>
    <message>
        <source>  The small panel beside the display repeats the operator you pressed last, as a reminder. A double click on that panel switches the reminder off, and another brings it back.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Das kleine Feld neben der Anzeige wiederholt zur Erinnerung den zuletzt gedrückten Operator. Ein Doppelklick auf dieses Feld schaltet die Erinnerung aus, ein weiterer wieder ein.</translation>
    </message>
    <message>
        <source>  If you press the wrong operator, simply press the right one next: it takes the place of the first. 23 + 2 = gives 25, and 23 + ÷ 2 = gives 11.5, because the ÷ replaced the +. So 23 ÷ − 2 = gives 21, not −11.5, as the minus replaced the divide; to get −11.5, key in 23 ÷ 2 ± =.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Wenn Sie den falschen Operator drücken, drücken Sie einfach danach den richtigen: Er tritt an die Stelle des ersten. 23 + 2 = ergibt 25, und 23 + ÷ 2 = ergibt 11.5, weil das ÷ das + ersetzt hat. So ergibt 23 ÷ − 2 = den Wert 21, nicht −11.5, da das Minus das Geteiltzeichen ersetzt hat; um −11.5 zu erhalten, tippen Sie 23 ÷ 2 ± =.</translation>
    </message>
    <message>
        <source>  The power and n-th root operators cannot be replaced by another operator. With a negative number only whole powers and whole roots are possible, and of the roots only the odd ones. The operator comes second, after the number it acts on: 3 ^ 5 = gives 243, and 5 ^ 3 = gives 125.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Die Operatoren Potenz und n-te Wurzel lassen sich nicht durch einen anderen Operator ersetzen. Mit einer negativen Zahl sind nur ganzzahlige Potenzen und ganzzahlige Wurzeln möglich, und von den Wurzeln nur die ungeraden. Der Operator kommt als Zweites, nach der Zahl, auf die er wirkt: 3 ^ 5 = ergibt 243, und 5 ^ 3 = ergibt 125.</translation>
    </message>
    <message>
        <source>  The conversion functions (plus/minus, invert, square, square root, e to the x and Ln) and the trigonometric functions act at once on the value in the display; there is no need to press =.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Die Umrechnungsfunktionen (Vorzeichenwechsel, Kehrwert, Quadrat, Quadratwurzel, e hoch x und Ln) und die trigonometrischen Funktionen wirken sofort auf den Wert in der Anzeige; = muss nicht gedrückt werden.</translation>
    </message>
    <message>
        <source>  Switching between degrees and radians leaves the value in the display as it is and changes only how the functions read it: in degrees SIN 30 gives 0.5, and in radians ASN 0.5 gives 0.52359877559. Better not switch in the middle of a calculation.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Das Umschalten zwischen Grad und Bogenmaß lässt den Wert in der Anzeige, wie er ist, und ändert nur, wie die Funktionen ihn lesen: In Grad ergibt SIN 30 den Wert 0.5, im Bogenmaß ergibt ASN 0.5 den Wert 0.52359877559. Schalten Sie besser nicht mitten in einer Rechnung um.</translation>
    </message>
    <message>
        <source>  Clear Entry (CE) throws away only the number you are typing: 10 + 27 CE 5 = gives 15.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Eingabe löschen (CE) verwirft nur die Zahl, die Sie gerade tippen: 10 + 27 CE 5 = ergibt 15.</translation>
    </message>
    <message>
        <source>  Clear (C) starts again from nothing and clears everything except the memory. Minimising the window leaves the calculation as it was.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Löschen (C) beginnt wieder bei null und löscht alles außer dem Speicher. Das Minimieren des Fensters lässt die Rechnung, wie sie war.</translation>
    </message>
    <message>
        <source>  Percent works in two steps: 150 + 10 % shows 15, which is ten percent of 150, and = then gives 165.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Prozent arbeitet in zwei Schritten: 150 + 10 % zeigt 15, also zehn Prozent von 150, und = ergibt dann 165.</translation>
    </message>
    <message>
        <source>  The largest number you can type is ±9,999,999,999,999, thirteen digits. Larger results appear in exponent form, such as 1.25E14. To enter a number like that, multiply by a power of ten with the x to the n key, as in 1.25 × 10 ^ 14 =, but first write down or store the current result and clear. Inside, the calculator keeps full precision, yet once you press = the value in the display is what it goes on with.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Die größte Zahl, die Sie tippen können, ist ±9&#xa0;999&#xa0;999&#xa0;999&#xa0;999, dreizehn Ziffern. Größere Ergebnisse erscheinen in Exponentenform, etwa 1.25E14. Um eine solche Zahl einzugeben, multiplizieren Sie über die Taste „x hoch n“ mit einer Zehnerpotenz, etwa 1.25 × 10 ^ 14 =, aber schreiben Sie vorher das aktuelle Ergebnis auf oder speichern Sie es, und löschen Sie. Intern rechnet der Rechner mit voller Genauigkeit, doch sobald Sie = drücken, rechnet er mit dem Wert in der Anzeige weiter.</translation>
    </message>
    <message>
        <source>  Practise a little and try things out: that is the quickest way to get to know the calculator.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Üben Sie ein wenig und probieren Sie Dinge aus: So lernen Sie den Rechner am schnellsten kennen.</translation>
    </message>
    <message>
        <source>  Ctrl+Plus (or Ctrl+=) draws the whole calculator a step larger, up to four times its size where the screen has room, and Ctrl+Minus a step smaller; Ctrl+0 brings it back to its normal size. Ctrl with the mouse wheel over the calculator does the same. These instructions and the tape grow with it, and the calculator starts at the same size next time.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Strg+Plus (oder Strg+=) vergrößert den ganzen Rechner um eine Stufe, bis auf die vierfache Größe, sofern der Bildschirm Platz bietet, und Strg+Minus verkleinert ihn um eine Stufe; Strg+0 bringt ihn auf seine normale Größe zurück. Strg mit dem Mausrad über dem Rechner bewirkt dasselbe. Diese Anleitung und der Rechenstreifen wachsen mit, und beim nächsten Start hat der Rechner wieder dieselbe Größe.</translation>
    </message>
    <message>
        <source>  With a screen reader such as Orca, the calculator says once what each key produced. =, percent, the functions, Plus/Minus, Pi, Memory Recall, a paste, Clear and Clear Entry say the number in the display; + - × ÷ and the power keys say it only where it changed, as the 5 of 2 + 3 +. An error is said at once, as the display shows it. M+, M- and MC say &quot;memory&quot; while the memory holds a value and &quot;memory cleared&quot; when it is empty; switching between degrees and radians, or between the layouts, says the new one. The digits and the point you type are not announced, because the screen reader says the keys as you press them. Each key says its name and its keyboard key, and in the tape Ctrl+End reaches the newest line.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Mit einem Bildschirmleser wie Orca sagt der Rechner einmal, was jede Taste ergeben hat. =, Prozent, die Funktionen, Plus/Minus, Pi, Speicher abrufen, das Einfügen, Löschen und Eingabe löschen sagen die Zahl in der Anzeige; + - × ÷ und die Potenztasten sagen sie nur, wenn sie sich geändert hat, wie die 5 bei 2 + 3 +. Ein Fehler wird sofort gesagt, so wie die Anzeige ihn zeigt. M+, M- und MC sagen „Speicher“, solange der Speicher einen Wert enthält, und „Speicher gelöscht“, wenn er leer ist; das Umschalten zwischen Grad und Bogenmaß oder zwischen den Ansichten sagt die neue. Die Ziffern und den Punkt, die Sie tippen, sagt der Rechner nicht an, denn der Bildschirmleser spricht die Tasten, während Sie sie drücken. Jede Taste sagt ihren Namen und ihre Tastaturtaste, und im Rechenstreifen erreicht Strg+Ende die neueste Zeile.</translation>
    </message>
    <message>
        <source>  Ctrl+T, or a double click on the display, opens the tape beside the calculator, and Ctrl+T again, in either window, or another double click on the display closes it. The tape writes down every step as you take it, in columns as on a printing calculator&apos;s paper: each number with its operator or function, the results after = in bold, the memory keys, error messages, and a rule where Clear starts again; each run of the calculator begins with its date and time. It stays beside the calculator when the calculator moves, zooms or extends, until you move it elsewhere. You can go on typing into the calculator while it is open. Click into the tape to select and copy lines (Ctrl+A, Ctrl+C); Ctrl+S there saves it as a text or CSV file, and Ctrl+P prints it, also to a PDF file; a right click there offers Copy, Select All, Save As, Print and Clear Tape. The last 1,000 lines are kept between runs, in tabulocalc/tape.txt in your state folder (normally ~/.local/state).</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Strg+T oder ein Doppelklick auf die Anzeige öffnet den Rechenstreifen neben dem Rechner, und ein weiteres Strg+T in einem der beiden Fenster oder ein weiterer Doppelklick auf die Anzeige schließt ihn wieder. Der Rechenstreifen schreibt jeden Schritt mit, sobald Sie ihn tun, in Spalten wie auf dem Papier einer druckenden Rechenmaschine: jede Zahl mit ihrem Operator oder ihrer Funktion, die Ergebnisse nach = fett, die Speichertasten, Fehlermeldungen und eine Linie, wo „Löschen“ neu beginnt; jeder Start des Rechners beginnt mit Datum und Uhrzeit. Der Rechenstreifen bleibt neben dem Rechner, wenn der Rechner verschoben, vergrößert oder erweitert wird, bis Sie ihn woandershin schieben. Sie können weiter in den Rechner tippen, während der Rechenstreifen offen ist. Klicken Sie in den Rechenstreifen, um Zeilen zu markieren und zu kopieren (Strg+A, Strg+C); Strg+S speichert ihn dort als Text- oder CSV-Datei, und Strg+P druckt ihn, auch in eine PDF-Datei; ein Rechtsklick dort bietet „Kopieren“, „Alles auswählen“, „Speichern unter …“, „Drucken …“ und „Rechenstreifen löschen“. Die letzten 1&#xa0;000 Zeilen bleiben von einem Start zum nächsten erhalten, in tabulocalc/tape.txt in Ihrem Statusordner (normalerweise ~/.local/state).</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeExport</name>
    <message>
        <source>Save Tape As</source>
        <translation>Rechenstreifen speichern unter</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>tape</source>
        <translation>Rechenstreifen</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeFile</name>
    <message>
        <source>the tape</source>
        <translation>Der Rechenstreifen</translation>
    </message>
</context>
<context>
    <name>tabulo::TapePaper</name>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeWindow</name>
    <message>
        <source>Tape</source>
        <translation>Rechenstreifen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Clear Tape</source>
        <translation>Rechenstreifen löschen</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken …</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeWindowState</name>
    <message>
        <source>the Tape window&apos;s state</source>
        <translation>Der Zustand des Rechenstreifen-Fensters</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>tabulo::Announcer</name>
    <message>
        <source>memory</source>
        <translation>memoria</translation>
    </message>
    <message>
        <source>memory cleared</source>
        <translation>memoria cancellata</translation>
    </message>
    <message>
        <source>extended layout</source>
        <translation>vista estesa</translation>
    </message>
    <message>
        <source>compact layout</source>
        <translation>vista compatta</translation>
    </message>
</context>
<context>
    <name>tabulo::CalcMenu</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Audible Warning</source>
        <translation>Avviso acustico</translation>
    </message>
    <message>
        <source>Show Menu Hint</source>
        <translation>Mostra suggerimento del menu</translation>
    </message>
</context>
<context>
    <name>tabulo::ErrorReport</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossibile salvare %1</translation>
    </message>
    <message>
        <source>Printing is unavailable</source>
        <translation>La stampa non è disponibile</translation>
    </message>
</context>
<context>
    <name>tabulo::KeyTable</name>
    <message>
        <source>Clear entry</source>
        <translation>Cancella voce</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Cancella memoria</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Richiama memoria</translation>
    </message>
    <message>
        <source>Memory minus</source>
        <translation>Memoria meno</translation>
    </message>
    <message>
        <source>Memory plus</source>
        <translation>Memoria più</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Cambia segno</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Reciproco</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Sottrai</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi greco</translation>
    </message>
    <message>
        <source>x to the power n</source>
        <translation>x elevato alla n</translation>
    </message>
    <message>
        <source>n-th root of x</source>
        <translation>Radice n-esima di x</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e elevato alla x</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo naturale</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arcotangente</translation>
    </message>
    <message>
        <source>Degrees or radians</source>
        <translation>Gradi o radianti</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arrotonda</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Estendi</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Riduci</translation>
    </message>
</context>
<context>
    <name>tabulo::Keypad</name>
    <message>
        <source>Double click toggles show operator</source>
        <translation>Doppio clic per mostrare o nascondere l&apos;operatore</translation>
    </message>
</context>
<context>
    <name>tabulo::KeypadDisplay</name>
    <message>
        <source>Degrees</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Memory holds a value</source>
        <translation>La memoria contiene un valore</translation>
    </message>
    <message>
        <source>Pending operator</source>
        <translation>Operatore in sospeso</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianti</translation>
    </message>
</context>
<context>
    <name>tabulo::TAboutCalc</name>
    <message>
        <source>© 2026 the Tabulo developers</source>
        <translation>© 2026 gli autori di Tabulo</translation>
    </message>
    <message>
        <source>Free software under the</source>
        <translation>Software libero sotto la</translation>
    </message>
    <message>
        <source>GNU GPL, version 3 or later;</source>
        <translation>GNU GPL, v. 3 o successiva;</translation>
    </message>
    <message>
        <source>with NO WARRANTY.</source>
        <translation>senza ALCUNA GARANZIA.</translation>
    </message>
    <message>
        <source>About TabuloCalc</source>
        <translation>Informazioni su TabuloCalc</translation>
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
        <translation>Clic destro per il menu</translation>
    </message>
    <message>
        <source>Right Click for Menu, Double Click for Tape</source>
        <translation>Clic destro per il menu, doppio clic per il nastro</translation>
    </message>
</context>
<context>
    <name>tabulo::TInstructions</name>
    <message>
        <source>Tabulo Calculator Instructions</source>
        <translation>Istruzioni di Tabulo Calculator</translation>
    </message>
    <message>
        <source>          Tabulo Calculator for Windows   Version 2.1   © 2026 the Tabulo developers</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>          Tabulo Calculator for Windows   Version 2.1   © 2026 gli autori di Tabulo</translation>
    </message>
    <message>
        <source>  You can work the calculator with the mouse, one click per key, or from the keyboard. The mouse is almost as quick, because the keys are small and sit close together. The calculator stays on top of your other windows, so park it somewhere out of the way. A right click anywhere on it, or the keyboard&apos;s Menu key, opens a menu where you can turn Always on Top off, read About and these instructions, stop the menu hint from showing, and switch the warning beeps on or off. The window can be minimised like any other.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  La calcolatrice si usa con il mouse, un clic per tasto, oppure dalla tastiera. Il mouse è quasi altrettanto rapido, perché i tasti sono piccoli e vicini tra loro. La calcolatrice resta sopra le altre finestre, quindi conviene sistemarla in un punto dove non dia fastidio. Un clic destro in qualsiasi punto, o il tasto Menu della tastiera, apre un menu da cui si può disattivare Sempre in primo piano, leggere Informazioni e queste istruzioni, nascondere il suggerimento del menu e attivare o disattivare i segnali acustici di avviso. La finestra si può ridurre a icona come qualsiasi altra.</translation>
    </message>
    <message>
        <source>  When you close the calculator it stores all of its optional settings, the place of its window and what its memory holds in an INI settings file, tabcal21.INI, in your configuration folder (normally ~/.config), and it picks them up again the next time it starts.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Alla chiusura, la calcolatrice salva tutte le sue impostazioni, la posizione della finestra e il contenuto della memoria in un file di impostazioni INI, tabcal21.INI, nella cartella di configurazione (di solito ~/.config), e li riprende all&apos;avvio successivo.</translation>
    </message>
    <message>
        <source>  The functions needed less often, and the trigonometric ones, stay out of sight until you press Extend, which makes the window taller. Pi (key P) and the power key (^) work at all times, extended or not. N switches the extension on and off from the keyboard, and R rounds at all times; the other extended functions need the mouse.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Le funzioni usate più di rado, e quelle trigonometriche, restano nascoste finché non si preme Extend, che rende la finestra più alta. Pi greco (tasto P) e il tasto della potenza (^) funzionano sempre, con la finestra estesa o no. N attiva e disattiva l&apos;estensione dalla tastiera, e R arrotonda in qualsiasi momento; le altre funzioni estese richiedono il mouse.</translation>
    </message>
    <message>
        <source>  The digits and the symbols + - * / ^ % that your keyboard has are typed directly; where your language writes a decimal comma, the comma key types the point too. On the calculator the divide key shows ÷ and the multiply key shows ×. The other keys, whose letters work by their place on any keyboard layout, are:</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Le cifre e i simboli + - * / ^ % presenti sulla tastiera si digitano direttamente; dove la lingua usa la virgola decimale, anche il tasto della virgola digita il punto. Sulla calcolatrice il tasto della divisione mostra ÷ e quello della moltiplicazione mostra ×. Gli altri tasti, le cui lettere funzionano secondo la loro posizione in qualsiasi disposizione di tastiera, sono:</translation>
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
        <translation>  Uguale ..................................... Invio o barra spaziatrice
  Cancella voce .......................... C
  Cancella ................................... Esc
  Più/meno (±) ........................... M
  Reciproco (1/x) ......................... I
  Quadrato (x²) ........................... S
  Radice quadrata ...................... Q
  Pi greco .................................... P
  Arrotonda ................................. R</translation>
    </message>
    <message>
        <source>  Use Round when the floating-point arithmetic leaves you with a result such as 19.9999999999 or 20.0000000000 where you expected 20.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Usare Arrotonda quando l&apos;aritmetica in virgola mobile lascia un risultato come 19.9999999999 o 20.0000000000 dove ci si aspettava 20.</translation>
    </message>
    <message>
        <source>  Memory Clear .......................... F5
  Memory Recall ......................... F6
  Memory Minus ......................... F7
  Memory Plus ............................ F8</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Cancella memoria .................... F5
  Richiama memoria ................... F6
  Memoria meno ......................... F7
  Memoria più ............................. F8</translation>
    </message>
    <message>
        <source>  Ctrl+C or Ctrl+Insert copies the number on the display, and Ctrl+V or Shift+Insert pastes a number into the calculator the way Memory Recall brings back the memory; anything that is not a single number is refused with a beep. A middle click on the display pastes the text you last selected.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+C o Ctrl+Ins copia il numero sul display, e Ctrl+V o Maiusc+Ins incolla un numero nella calcolatrice come Richiama memoria riporta la memoria; tutto ciò che non è un singolo numero viene rifiutato con un segnale acustico. Un clic centrale sul display incolla l&apos;ultimo testo selezionato.</translation>
    </message>
    <message>
        <source>  The small panel beside the display repeats the operator you pressed last, as a reminder. A double click on that panel switches the reminder off, and another brings it back.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Il piccolo pannello accanto al display ripete, come promemoria, l&apos;ultimo operatore premuto. Un doppio clic su quel pannello disattiva il promemoria, e un altro lo riattiva.</translation>
    </message>
    <message>
        <source>  If you press the wrong operator, simply press the right one next: it takes the place of the first. 23 + 2 = gives 25, and 23 + ÷ 2 = gives 11.5, because the ÷ replaced the +. So 23 ÷ − 2 = gives 21, not −11.5, as the minus replaced the divide; to get −11.5, key in 23 ÷ 2 ± =.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Se si preme l&apos;operatore sbagliato, basta premere subito dopo quello giusto: prende il posto del primo. 23 + 2 = dà 25, e 23 + ÷ 2 = dà 11.5, perché il ÷ ha sostituito il +. Così 23 ÷ − 2 = dà 21, non −11.5, poiché il meno ha sostituito la divisione; per ottenere −11.5, digitare 23 ÷ 2 ± =.</translation>
    </message>
    <message>
        <source>  The power and n-th root operators cannot be replaced by another operator. With a negative number only whole powers and whole roots are possible, and of the roots only the odd ones. The operator comes second, after the number it acts on: 3 ^ 5 = gives 243, and 5 ^ 3 = gives 125.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Gli operatori di potenza e di radice n-esima non possono essere sostituiti da un altro operatore. Con un numero negativo sono possibili solo potenze intere e radici intere, e delle radici solo quelle dispari. L&apos;operatore viene per secondo, dopo il numero su cui agisce: 3 ^ 5 = dà 243, e 5 ^ 3 = dà 125.</translation>
    </message>
    <message>
        <source>  The conversion functions (plus/minus, invert, square, square root, e to the x and Ln) and the trigonometric functions act at once on the value in the display; there is no need to press =.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Le funzioni di conversione (più/meno, reciproco, quadrato, radice quadrata, e elevato alla x e Ln) e le funzioni trigonometriche agiscono subito sul valore del display; non serve premere =.</translation>
    </message>
    <message>
        <source>  Switching between degrees and radians leaves the value in the display as it is and changes only how the functions read it: in degrees SIN 30 gives 0.5, and in radians ASN 0.5 gives 0.52359877559. Better not switch in the middle of a calculation.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Passare da gradi a radianti e viceversa lascia il valore del display com&apos;è e cambia solo il modo in cui le funzioni lo leggono: in gradi SIN 30 dà 0.5, e in radianti ASN 0.5 dà 0.52359877559. Meglio non cambiare a metà di un calcolo.</translation>
    </message>
    <message>
        <source>  Clear Entry (CE) throws away only the number you are typing: 10 + 27 CE 5 = gives 15.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Cancella voce (CE) scarta solo il numero che si sta digitando: 10 + 27 CE 5 = dà 15.</translation>
    </message>
    <message>
        <source>  Clear (C) starts again from nothing and clears everything except the memory. Minimising the window leaves the calculation as it was.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Cancella (C) riparte da zero e cancella tutto tranne la memoria. Ridurre a icona la finestra lascia il calcolo com&apos;era.</translation>
    </message>
    <message>
        <source>  Percent works in two steps: 150 + 10 % shows 15, which is ten percent of 150, and = then gives 165.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  La percentuale funziona in due passi: 150 + 10 % mostra 15, cioè il dieci per cento di 150, e = dà poi 165.</translation>
    </message>
    <message>
        <source>  The largest number you can type is ±9,999,999,999,999, thirteen digits. Larger results appear in exponent form, such as 1.25E14. To enter a number like that, multiply by a power of ten with the x to the n key, as in 1.25 × 10 ^ 14 =, but first write down or store the current result and clear. Inside, the calculator keeps full precision, yet once you press = the value in the display is what it goes on with.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Il numero più grande che si può digitare è ±9&#xa0;999&#xa0;999&#xa0;999&#xa0;999, tredici cifre. I risultati più grandi compaiono in forma esponenziale, come 1.25E14. Per inserire un numero del genere, moltiplicare per una potenza di dieci con il tasto x elevato alla n, come in 1.25 × 10 ^ 14 =, ma prima annotare o mettere in memoria il risultato attuale e cancellare. Internamente la calcolatrice mantiene la piena precisione, ma appena si preme = prosegue con il valore del display.</translation>
    </message>
    <message>
        <source>  Practise a little and try things out: that is the quickest way to get to know the calculator.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Fare un po&apos; di pratica e provare: è il modo più rapido per conoscere la calcolatrice.</translation>
    </message>
    <message>
        <source>  Ctrl+Plus (or Ctrl+=) draws the whole calculator a step larger, up to four times its size where the screen has room, and Ctrl+Minus a step smaller; Ctrl+0 brings it back to its normal size. Ctrl with the mouse wheel over the calculator does the same. These instructions and the tape grow with it, and the calculator starts at the same size next time.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+Più (o Ctrl+=) ingrandisce l&apos;intera calcolatrice di un livello, fino a quattro volte la sua dimensione se lo schermo lo consente, e Ctrl+Meno la rimpicciolisce di un livello; Ctrl+0 la riporta alla dimensione normale. Ctrl con la rotellina del mouse sopra la calcolatrice fa lo stesso. Queste istruzioni e il nastro crescono con essa, e al prossimo avvio la calcolatrice si apre con la stessa dimensione.</translation>
    </message>
    <message>
        <source>  With a screen reader such as Orca, the calculator says once what each key produced. =, percent, the functions, Plus/Minus, Pi, Memory Recall, a paste, Clear and Clear Entry say the number in the display; + - × ÷ and the power keys say it only where it changed, as the 5 of 2 + 3 +. An error is said at once, as the display shows it. M+, M- and MC say &quot;memory&quot; while the memory holds a value and &quot;memory cleared&quot; when it is empty; switching between degrees and radians, or between the layouts, says the new one. The digits and the point you type are not announced, because the screen reader says the keys as you press them. Each key says its name and its keyboard key, and in the tape Ctrl+End reaches the newest line.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Con un lettore di schermo come Orca, la calcolatrice dice una volta ciò che ha prodotto ogni tasto. =, la percentuale, le funzioni, più/meno, Pi greco, Richiama memoria, un incolla, Cancella e Cancella voce dicono il numero sul display; + - × ÷ e i tasti della potenza lo dicono solo se è cambiato, come il 5 di 2 + 3 +. Un errore viene detto subito, così come lo mostra il display. M+, M- e MC dicono «memoria» finché la memoria contiene un valore e «memoria cancellata» quando è vuota; passare da gradi a radianti, o da una vista all&apos;altra, dice la nuova. Le cifre e il punto che si digitano non vengono annunciati, perché il lettore di schermo dice i tasti man mano che li si preme. Ogni tasto dice il suo nome e il suo tasto della tastiera, e nel nastro Ctrl+Fine raggiunge la riga più recente.</translation>
    </message>
    <message>
        <source>  Ctrl+T, or a double click on the display, opens the tape beside the calculator, and Ctrl+T again, in either window, or another double click on the display closes it. The tape writes down every step as you take it, in columns as on a printing calculator&apos;s paper: each number with its operator or function, the results after = in bold, the memory keys, error messages, and a rule where Clear starts again; each run of the calculator begins with its date and time. It stays beside the calculator when the calculator moves, zooms or extends, until you move it elsewhere. You can go on typing into the calculator while it is open. Click into the tape to select and copy lines (Ctrl+A, Ctrl+C); Ctrl+S there saves it as a text or CSV file, and Ctrl+P prints it, also to a PDF file; a right click there offers Copy, Select All, Save As, Print and Clear Tape. The last 1,000 lines are kept between runs, in tabulocalc/tape.txt in your state folder (normally ~/.local/state).</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+T, o un doppio clic sul display, apre il nastro accanto alla calcolatrice, e Ctrl+T di nuovo, in una qualsiasi delle due finestre, o un altro doppio clic sul display lo chiude. Il nastro annota ogni passo man mano che lo si compie, in colonne come sulla carta di una calcolatrice scrivente: ogni numero con il suo operatore o la sua funzione, i risultati dopo = in grassetto, i tasti della memoria, i messaggi di errore e una riga dove Cancella riparte da zero; ogni avvio della calcolatrice comincia con la sua data e ora. Il nastro resta accanto alla calcolatrice quando questa si sposta, si ingrandisce o si estende, finché non lo si sposta altrove. Si può continuare a digitare nella calcolatrice mentre è aperto. Fare clic nel nastro per selezionare e copiare righe (Ctrl+A, Ctrl+C); lì Ctrl+S lo salva come file di testo o CSV, e Ctrl+P lo stampa, anche in un file PDF; un clic destro lì offre Copia, Seleziona tutto, Salva come, Stampa e Cancella nastro. Le ultime 1&#xa0;000 righe vengono conservate tra un avvio e l&apos;altro, in tabulocalc/tape.txt nella cartella di stato (di solito ~/.local/state).</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeExport</name>
    <message>
        <source>Save Tape As</source>
        <translation>Salva il nastro come</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>tape</source>
        <translation>nastro</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeFile</name>
    <message>
        <source>the tape</source>
        <translation>il nastro</translation>
    </message>
</context>
<context>
    <name>tabulo::TapePaper</name>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeWindow</name>
    <message>
        <source>Tape</source>
        <translation>Nastro</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Clear Tape</source>
        <translation>Cancella nastro</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeWindowState</name>
    <message>
        <source>the Tape window&apos;s state</source>
        <translation>lo stato della finestra Nastro</translation>
    </message>
</context>
</TS>

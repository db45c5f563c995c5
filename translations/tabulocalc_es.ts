<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>tabulo::Announcer</name>
    <message>
        <source>memory</source>
        <translation>memoria</translation>
    </message>
    <message>
        <source>memory cleared</source>
        <translation>memoria borrada</translation>
    </message>
    <message>
        <source>extended layout</source>
        <translation>vista ampliada</translation>
    </message>
    <message>
        <source>compact layout</source>
        <translation>vista compacta</translation>
    </message>
</context>
<context>
    <name>tabulo::CalcMenu</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Audible Warning</source>
        <translation>Aviso sonoro</translation>
    </message>
    <message>
        <source>Show Menu Hint</source>
        <translation>Mostrar sugerencia del menú</translation>
    </message>
</context>
<context>
    <name>tabulo::ErrorReport</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede guardar %1</translation>
    </message>
    <message>
        <source>Printing is unavailable</source>
        <translation>La impresión no está disponible</translation>
    </message>
</context>
<context>
    <name>tabulo::KeyTable</name>
    <message>
        <source>Clear entry</source>
        <translation>Borrar entrada</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Borrar memoria</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Recuperar memoria</translation>
    </message>
    <message>
        <source>Memory minus</source>
        <translation>Memoria menos</translation>
    </message>
    <message>
        <source>Memory plus</source>
        <translation>Memoria más</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Cambiar signo</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>x to the power n</source>
        <translation>x elevado a n</translation>
    </message>
    <message>
        <source>n-th root of x</source>
        <translation>Raíz n-ésima de x</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e elevado a x</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo natural</translation>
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
        <translation>Grados o radianes</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Redondear</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Reducir</translation>
    </message>
</context>
<context>
    <name>tabulo::Keypad</name>
    <message>
        <source>Double click toggles show operator</source>
        <translation>Doble clic para mostrar u ocultar el operador</translation>
    </message>
</context>
<context>
    <name>tabulo::KeypadDisplay</name>
    <message>
        <source>Degrees</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Memory holds a value</source>
        <translation>La memoria contiene un valor</translation>
    </message>
    <message>
        <source>Pending operator</source>
        <translation>Operador pendiente</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianes</translation>
    </message>
</context>
<context>
    <name>tabulo::TAboutCalc</name>
    <message>
        <source>© 2026 the Tabulo developers</source>
        <translation>© 2026 los autores de Tabulo</translation>
    </message>
    <message>
        <source>Free software under the</source>
        <translation>Software libre bajo la</translation>
    </message>
    <message>
        <source>GNU GPL, version 3 or later;</source>
        <translation>GNU GPL, v. 3 o posterior;</translation>
    </message>
    <message>
        <source>with NO WARRANTY.</source>
        <translation>sin NINGUNA GARANTÍA.</translation>
    </message>
    <message>
        <source>About TabuloCalc</source>
        <translation>Acerca de TabuloCalc</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>tabulo::TCalcul</name>
    <message>
        <source>Right Click for Menu</source>
        <translation>Clic derecho para el menú</translation>
    </message>
    <message>
        <source>Right Click for Menu, Double Click for Tape</source>
        <translation>Clic derecho para el menú, doble clic para la cinta</translation>
    </message>
</context>
<context>
    <name>tabulo::TInstructions</name>
    <message>
        <source>Tabulo Calculator Instructions</source>
        <translation>Instrucciones de Tabulo Calculator</translation>
    </message>
    <message>
        <source>          Tabulo Calculator for Windows   Version 2.1   © 2026 the Tabulo developers</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>          Tabulo Calculator for Windows   Version 2.1   © 2026 los autores de Tabulo</translation>
    </message>
    <message>
        <source>  You can work the calculator with the mouse, one click per key, or from the keyboard. The mouse is almost as quick, because the keys are small and sit close together. The calculator stays on top of your other windows, so park it somewhere out of the way. A right click anywhere on it, or the keyboard&apos;s Menu key, opens a menu where you can turn Always on Top off, read About and these instructions, stop the menu hint from showing, and switch the warning beeps on or off. The window can be minimised like any other.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Puede manejar la calculadora con el ratón, un clic por tecla, o con el teclado. El ratón es casi igual de rápido, porque las teclas son pequeñas y están muy juntas. La calculadora permanece encima de las demás ventanas, así que déjela en algún lugar donde no estorbe. Un clic derecho en cualquier parte de ella, o la tecla de menú del teclado, abre un menú donde puede desactivar Siempre encima, leer Acerca de y estas instrucciones, ocultar la sugerencia del menú y activar o desactivar los pitidos de aviso. La ventana se puede minimizar como cualquier otra.</translation>
    </message>
    <message>
        <source>  When you close the calculator it stores all of its optional settings, the place of its window and what its memory holds in an INI settings file, tabcal21.INI, in your configuration folder (normally ~/.config), and it picks them up again the next time it starts.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Al cerrarse, la calculadora guarda todas sus opciones, la posición de su ventana y el contenido de su memoria en un archivo de configuración INI, tabcal21.INI, en su carpeta de configuración (normalmente ~/.config), y los recupera la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>  The functions needed less often, and the trigonometric ones, stay out of sight until you press Extend, which makes the window taller. Pi (key P) and the power key (^) work at all times, extended or not. N switches the extension on and off from the keyboard, and R rounds at all times; the other extended functions need the mouse.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Las funciones que se usan con menos frecuencia, y las trigonométricas, permanecen ocultas hasta que pulse Extend, que hace la ventana más alta. Pi (tecla P) y la tecla de potencia (^) funcionan siempre, con la ventana ampliada o no. N activa y desactiva la ampliación desde el teclado, y R redondea en todo momento; las demás funciones ampliadas necesitan el ratón.</translation>
    </message>
    <message>
        <source>  The digits and the symbols + - * / ^ % that your keyboard has are typed directly; where your language writes a decimal comma, the comma key types the point too. On the calculator the divide key shows ÷ and the multiply key shows ×. The other keys, whose letters work by their place on any keyboard layout, are:</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Las cifras y los símbolos + - * / ^ % de su teclado se escriben directamente; donde su idioma usa la coma decimal, la tecla de la coma también escribe el punto. En la calculadora, la tecla de dividir muestra ÷ y la de multiplicar muestra ×. Las demás teclas, cuyas letras funcionan por su posición en cualquier distribución de teclado, son:</translation>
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
        <translation>  Igual ......................................... Intro o barra espaciadora
  Borrar entrada ......................... C
  Borrar ...................................... Esc
  Más/menos (±) ........................ M
  Inverso (1/x) ............................ I
  Cuadrado (x²) .......................... S
  Raíz cuadrada .......................... Q
  Pi ............................................. P
  Redondear ............................... R</translation>
    </message>
    <message>
        <source>  Use Round when the floating-point arithmetic leaves you with a result such as 19.9999999999 or 20.0000000000 where you expected 20.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Use Redondear cuando la aritmética de coma flotante le deje un resultado como 19.9999999999 o 20.0000000000 donde esperaba 20.</translation>
    </message>
    <message>
        <source>  Memory Clear .......................... F5
  Memory Recall ......................... F6
  Memory Minus ......................... F7
  Memory Plus ............................ F8</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Borrar memoria ........................ F5
  Recuperar memoria ................. F6
  Memoria menos ....................... F7
  Memoria más ........................... F8</translation>
    </message>
    <message>
        <source>  Ctrl+C or Ctrl+Insert copies the number on the display, and Ctrl+V or Shift+Insert pastes a number into the calculator the way Memory Recall brings back the memory; anything that is not a single number is refused with a beep. A middle click on the display pastes the text you last selected.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+C o Ctrl+Insert copia el número de la pantalla, y Ctrl+V o Mayús+Insert pega un número en la calculadora igual que Recuperar memoria trae de vuelta la memoria; lo que no sea un único número se rechaza con un pitido. Un clic central en la pantalla pega el último texto que seleccionó.</translation>
    </message>
    <message>
        <source>  The small panel beside the display repeats the operator you pressed last, as a reminder. A double click on that panel switches the reminder off, and another brings it back.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  El pequeño panel junto a la pantalla repite, como recordatorio, el último operador que pulsó. Un doble clic en ese panel desactiva el recordatorio, y otro lo vuelve a activar.</translation>
    </message>
    <message>
        <source>  If you press the wrong operator, simply press the right one next: it takes the place of the first. 23 + 2 = gives 25, and 23 + ÷ 2 = gives 11.5, because the ÷ replaced the +. So 23 ÷ − 2 = gives 21, not −11.5, as the minus replaced the divide; to get −11.5, key in 23 ÷ 2 ± =.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Si pulsa el operador equivocado, pulse sin más el correcto a continuación: ocupa el lugar del primero. 23 + 2 = da 25, y 23 + ÷ 2 = da 11.5, porque el ÷ sustituyó al +. Así, 23 ÷ − 2 = da 21, no −11.5, ya que el menos sustituyó a la división; para obtener −11.5, teclee 23 ÷ 2 ± =.</translation>
    </message>
    <message>
        <source>  The power and n-th root operators cannot be replaced by another operator. With a negative number only whole powers and whole roots are possible, and of the roots only the odd ones. The operator comes second, after the number it acts on: 3 ^ 5 = gives 243, and 5 ^ 3 = gives 125.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Los operadores de potencia y de raíz n-ésima no pueden sustituirse por otro operador. Con un número negativo solo son posibles las potencias enteras y las raíces enteras, y de las raíces solo las impares. El operador va en segundo lugar, tras el número sobre el que actúa: 3 ^ 5 = da 243, y 5 ^ 3 = da 125.</translation>
    </message>
    <message>
        <source>  The conversion functions (plus/minus, invert, square, square root, e to the x and Ln) and the trigonometric functions act at once on the value in the display; there is no need to press =.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Las funciones de conversión (más/menos, inverso, cuadrado, raíz cuadrada, e elevado a x y Ln) y las funciones trigonométricas actúan al momento sobre el valor de la pantalla; no hace falta pulsar =.</translation>
    </message>
    <message>
        <source>  Switching between degrees and radians leaves the value in the display as it is and changes only how the functions read it: in degrees SIN 30 gives 0.5, and in radians ASN 0.5 gives 0.52359877559. Better not switch in the middle of a calculation.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Cambiar entre grados y radianes deja el valor de la pantalla como está y solo cambia cómo lo leen las funciones: en grados SIN 30 da 0.5, y en radianes ASN 0.5 da 0.52359877559. Mejor no cambiar en mitad de un cálculo.</translation>
    </message>
    <message>
        <source>  Clear Entry (CE) throws away only the number you are typing: 10 + 27 CE 5 = gives 15.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Borrar entrada (CE) descarta solo el número que está escribiendo: 10 + 27 CE 5 = da 15.</translation>
    </message>
    <message>
        <source>  Clear (C) starts again from nothing and clears everything except the memory. Minimising the window leaves the calculation as it was.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Borrar (C) empieza de nuevo desde cero y borra todo salvo la memoria. Minimizar la ventana deja el cálculo como estaba.</translation>
    </message>
    <message>
        <source>  Percent works in two steps: 150 + 10 % shows 15, which is ten percent of 150, and = then gives 165.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  El porcentaje funciona en dos pasos: 150 + 10 % muestra 15, que es el diez por ciento de 150, y = da entonces 165.</translation>
    </message>
    <message>
        <source>  The largest number you can type is ±9,999,999,999,999, thirteen digits. Larger results appear in exponent form, such as 1.25E14. To enter a number like that, multiply by a power of ten with the x to the n key, as in 1.25 × 10 ^ 14 =, but first write down or store the current result and clear. Inside, the calculator keeps full precision, yet once you press = the value in the display is what it goes on with.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  El mayor número que puede escribir es ±9&#xa0;999&#xa0;999&#xa0;999&#xa0;999, trece cifras. Los resultados mayores aparecen en forma exponencial, como 1.25E14. Para introducir un número así, multiplique por una potencia de diez con la tecla x elevado a n, como en 1.25 × 10 ^ 14 =, pero antes anote o guarde en memoria el resultado actual y borre. Internamente la calculadora conserva toda la precisión, pero en cuanto pulsa =, sigue con el valor de la pantalla.</translation>
    </message>
    <message>
        <source>  Practise a little and try things out: that is the quickest way to get to know the calculator.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Practique un poco y pruebe cosas: es la forma más rápida de conocer la calculadora.</translation>
    </message>
    <message>
        <source>  Ctrl+Plus (or Ctrl+=) draws the whole calculator a step larger, up to four times its size where the screen has room, and Ctrl+Minus a step smaller; Ctrl+0 brings it back to its normal size. Ctrl with the mouse wheel over the calculator does the same. These instructions and the tape grow with it, and the calculator starts at the same size next time.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+Más (o Ctrl+=) agranda toda la calculadora un nivel, hasta cuatro veces su tamaño si cabe en la pantalla, y Ctrl+Menos la reduce un nivel; Ctrl+0 le devuelve su tamaño normal. Ctrl con la rueda del ratón sobre la calculadora hace lo mismo. Estas instrucciones y la cinta crecen con ella, y la calculadora se inicia con el mismo tamaño la próxima vez.</translation>
    </message>
    <message>
        <source>  With a screen reader such as Orca, the calculator says once what each key produced. =, percent, the functions, Plus/Minus, Pi, Memory Recall, a paste, Clear and Clear Entry say the number in the display; + - × ÷ and the power keys say it only where it changed, as the 5 of 2 + 3 +. An error is said at once, as the display shows it. M+, M- and MC say &quot;memory&quot; while the memory holds a value and &quot;memory cleared&quot; when it is empty; switching between degrees and radians, or between the layouts, says the new one. The digits and the point you type are not announced, because the screen reader says the keys as you press them. Each key says its name and its keyboard key, and in the tape Ctrl+End reaches the newest line.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Con un lector de pantalla como Orca, la calculadora dice una vez lo que ha dado cada tecla. =, el porcentaje, las funciones, más/menos, Pi, Recuperar memoria, un pegado, Borrar y Borrar entrada dicen el número de la pantalla; + - × ÷ y las teclas de potencia lo dicen solo cuando ha cambiado, como el 5 de 2 + 3 +. Un error se dice al momento, tal como lo muestra la pantalla. M+, M- y MC dicen «memoria» mientras la memoria guarda un valor y «memoria borrada» cuando está vacía; cambiar entre grados y radianes, o entre las vistas, dice la nueva. Los dígitos y el punto que escribe no se anuncian, porque el lector de pantalla dice las teclas a medida que las pulsa. Cada tecla dice su nombre y su tecla del teclado, y en la cinta Ctrl+Fin llega a la línea más reciente.</translation>
    </message>
    <message>
        <source>  Ctrl+T, or a double click on the display, opens the tape beside the calculator, and Ctrl+T again, in either window, or another double click on the display closes it. The tape writes down every step as you take it, in columns as on a printing calculator&apos;s paper: each number with its operator or function, the results after = in bold, the memory keys, error messages, and a rule where Clear starts again; each run of the calculator begins with its date and time. It stays beside the calculator when the calculator moves, zooms or extends, until you move it elsewhere. You can go on typing into the calculator while it is open. Click into the tape to select and copy lines (Ctrl+A, Ctrl+C); Ctrl+S there saves it as a text or CSV file, and Ctrl+P prints it, also to a PDF file; a right click there offers Copy, Select All, Save As, Print and Clear Tape. The last 1,000 lines are kept between runs, in tabulocalc/tape.txt in your state folder (normally ~/.local/state).</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+T, o un doble clic en la pantalla, abre la cinta junto a la calculadora, y Ctrl+T otra vez, en cualquiera de las dos ventanas, u otro doble clic en la pantalla la cierra. La cinta anota cada paso a medida que lo da, en columnas como en el papel de una calculadora impresora: cada número con su operador o su función, los resultados tras = en negrita, las teclas de memoria, los mensajes de error y una línea donde Borrar empieza de nuevo; cada sesión de la calculadora empieza con su fecha y hora. La cinta se queda junto a la calculadora cuando esta se mueve, se amplía o se extiende, hasta que usted la mueva a otro sitio. Puede seguir escribiendo en la calculadora mientras está abierta. Haga clic en la cinta para seleccionar y copiar líneas (Ctrl+A, Ctrl+C); allí Ctrl+S la guarda como archivo de texto o CSV, y Ctrl+P la imprime, también en un archivo PDF; un clic derecho en ella ofrece Copiar, Seleccionar todo, Guardar como, Imprimir y Borrar la cinta. Las últimas 1000 líneas se conservan entre sesiones, en tabulocalc/tape.txt dentro de su carpeta de estado (normalmente ~/.local/state).</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeExport</name>
    <message>
        <source>Save Tape As</source>
        <translation>Guardar la cinta como</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>tape</source>
        <translation>cinta</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeFile</name>
    <message>
        <source>the tape</source>
        <translation>la cinta</translation>
    </message>
</context>
<context>
    <name>tabulo::TapePaper</name>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeWindow</name>
    <message>
        <source>Tape</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Clear Tape</source>
        <translation>Borrar la cinta</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeWindowState</name>
    <message>
        <source>the Tape window&apos;s state</source>
        <translation>el estado de la ventana Cinta</translation>
    </message>
</context>
</TS>

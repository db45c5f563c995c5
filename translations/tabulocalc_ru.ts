<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>tabulo::Announcer</name>
    <message>
        <source>memory</source>
        <translation>память</translation>
    </message>
    <message>
        <source>memory cleared</source>
        <translation>память очищена</translation>
    </message>
    <message>
        <source>extended layout</source>
        <translation>расширенный вид</translation>
    </message>
    <message>
        <source>compact layout</source>
        <translation>компактный вид</translation>
    </message>
</context>
<context>
    <name>tabulo::CalcMenu</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Инструкция</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Поверх других окон</translation>
    </message>
    <message>
        <source>Audible Warning</source>
        <translation>Звуковой сигнал</translation>
    </message>
    <message>
        <source>Show Menu Hint</source>
        <translation>Показывать подсказку меню</translation>
    </message>
</context>
<context>
    <name>tabulo::ErrorReport</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Не удаётся сохранить %1</translation>
    </message>
    <message>
        <source>Printing is unavailable</source>
        <translation>Печать недоступна</translation>
    </message>
</context>
<context>
    <name>tabulo::KeyTable</name>
    <message>
        <source>Clear entry</source>
        <translation>Очистить ввод</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Очистить память</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Вызвать из памяти</translation>
    </message>
    <message>
        <source>Memory minus</source>
        <translation>Вычесть из памяти</translation>
    </message>
    <message>
        <source>Memory plus</source>
        <translation>Прибавить к памяти</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Сменить знак</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Семь</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Восемь</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Девять</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Обратное значение</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Четыре</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Пять</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Шесть</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Умножить</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Квадрат</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Один</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Два</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Три</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Вычесть</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Квадратный корень</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Равно</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Сложить</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Пи</translation>
    </message>
    <message>
        <source>x to the power n</source>
        <translation>x в степени n</translation>
    </message>
    <message>
        <source>n-th root of x</source>
        <translation>Корень n-й степени из x</translation>
    </message>
    <message>
        <source>e to the power x</source>
        <translation>e в степени x</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Натуральный логарифм</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Синус</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Косинус</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Тангенс</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Арксинус</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Арккосинус</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Арктангенс</translation>
    </message>
    <message>
        <source>Degrees or radians</source>
        <translation>Градусы или радианы</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Округлить</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Свернуть</translation>
    </message>
</context>
<context>
    <name>tabulo::Keypad</name>
    <message>
        <source>Double click toggles show operator</source>
        <translation>Двойной щелчок показывает или скрывает оператор</translation>
    </message>
</context>
<context>
    <name>tabulo::KeypadDisplay</name>
    <message>
        <source>Degrees</source>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>Memory holds a value</source>
        <translation>В памяти есть значение</translation>
    </message>
    <message>
        <source>Pending operator</source>
        <translation>Ожидающий выполнения оператор</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Радианы</translation>
    </message>
</context>
<context>
    <name>tabulo::TAboutCalc</name>
    <message>
        <source>© 2026 the Tabulo developers</source>
        <translation>© 2026 разработчики Tabulo</translation>
    </message>
    <message>
        <source>Free software under the</source>
        <translation>Свободное ПО по лицензии</translation>
    </message>
    <message>
        <source>GNU GPL, version 3 or later;</source>
        <translation>GNU GPL версии 3 или новее;</translation>
    </message>
    <message>
        <source>with NO WARRANTY.</source>
        <translation>БЕЗ КАКИХ-ЛИБО ГАРАНТИЙ.</translation>
    </message>
    <message>
        <source>About TabuloCalc</source>
        <translation>О программе TabuloCalc</translation>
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
        <translation>Меню — по щелчку правой кнопкой</translation>
    </message>
    <message>
        <source>Right Click for Menu, Double Click for Tape</source>
        <translation>Меню — по щелчку правой кнопкой, лента — по двойному щелчку</translation>
    </message>
</context>
<context>
    <name>tabulo::TInstructions</name>
    <message>
        <source>Tabulo Calculator Instructions</source>
        <translation>Tabulo Calculator — инструкция</translation>
    </message>
    <message>
        <source>          Tabulo Calculator for Windows   Version 2.1   © 2026 the Tabulo developers</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>          Tabulo Calculator for Windows   Version 2.1   © 2026 разработчики Tabulo</translation>
    </message>
    <message>
        <source>  You can work the calculator with the mouse, one click per key, or from the keyboard. The mouse is almost as quick, because the keys are small and sit close together. The calculator stays on top of your other windows, so park it somewhere out of the way. A right click anywhere on it, or the keyboard&apos;s Menu key, opens a menu where you can turn Always on Top off, read About and these instructions, stop the menu hint from showing, and switch the warning beeps on or off. The window can be minimised like any other.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Калькулятором можно пользоваться мышью, щёлкая по клавишам, или с клавиатуры. Мышью почти так же быстро, потому что клавиши маленькие и расположены близко друг к другу. Калькулятор остаётся поверх других окон, поэтому поставьте его где-нибудь в стороне. Щелчок правой кнопкой в любом месте калькулятора или клавиша меню на клавиатуре открывает меню, в котором можно отключить режим «Поверх других окон», прочитать «О программе» и эту инструкцию, скрыть подсказку меню и включить или выключить звуковые сигналы. Окно можно свернуть, как и любое другое.</translation>
    </message>
    <message>
        <source>  When you close the calculator it stores all of its optional settings, the place of its window and what its memory holds in an INI settings file, tabcal21.INI, in your configuration folder (normally ~/.config), and it picks them up again the next time it starts.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  При закрытии калькулятор сохраняет все свои настройки, положение окна и содержимое памяти в файле настроек INI, tabcal21.INI, в вашей папке конфигурации (обычно ~/.config), а при следующем запуске считывает их снова.</translation>
    </message>
    <message>
        <source>  The functions needed less often, and the trigonometric ones, stay out of sight until you press Extend, which makes the window taller. Pi (key P) and the power key (^) work at all times, extended or not. N switches the extension on and off from the keyboard, and R rounds at all times; the other extended functions need the mouse.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Редко используемые и тригонометрические функции скрыты, пока вы не нажмёте Extend; тогда окно станет выше. Пи (клавиша P) и клавиша степени (^) работают всегда, в расширенном виде и без него. N включает и выключает расширенный вид с клавиатуры, а R округляет в любой момент; остальным расширенным функциям нужна мышь.</translation>
    </message>
    <message>
        <source>  The digits and the symbols + - * / ^ % that your keyboard has are typed directly; where your language writes a decimal comma, the comma key types the point too. On the calculator the divide key shows ÷ and the multiply key shows ×. The other keys, whose letters work by their place on any keyboard layout, are:</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Цифры и знаки + - * / ^ %, которые есть на клавиатуре, вводятся напрямую; если в вашем языке пишется десятичная запятая, клавиша запятой тоже вводит точку. На калькуляторе клавиша деления показывает ÷, а клавиша умножения — ×. Остальные клавиши, буквы которых действуют по своему месту при любой раскладке клавиатуры:</translation>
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
        <translation>  Равно ....................................... Enter или пробел
  Очистить ввод ........................ C
  Очистить ................................. Esc
  Смена знака (±) ..................... M
  Обратное значение (1/x) ....... I
  Квадрат (x²) ............................ S
  Квадратный корень ............... Q
  Пи ............................................ P
  Округлить ............................... R</translation>
    </message>
    <message>
        <source>  Use Round when the floating-point arithmetic leaves you with a result such as 19.9999999999 or 20.0000000000 where you expected 20.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Пользуйтесь клавишей «Округлить», когда арифметика с плавающей запятой даёт результат вроде 19.9999999999 или 20.0000000000 там, где вы ожидали 20.</translation>
    </message>
    <message>
        <source>  Memory Clear .......................... F5
  Memory Recall ......................... F6
  Memory Minus ......................... F7
  Memory Plus ............................ F8</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Очистить память .................... F5
  Вызвать из памяти ................. F6
  Вычесть из памяти ................. F7
  Прибавить к памяти .............. F8</translation>
    </message>
    <message>
        <source>  Ctrl+C or Ctrl+Insert copies the number on the display, and Ctrl+V or Shift+Insert pastes a number into the calculator the way Memory Recall brings back the memory; anything that is not a single number is refused with a beep. A middle click on the display pastes the text you last selected.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+C или Ctrl+Insert копирует число с дисплея, а Ctrl+V или Shift+Insert вставляет число в калькулятор так же, как «Вызвать из памяти» возвращает память; всё, что не является одним числом, отклоняется со звуковым сигналом. Щелчок средней кнопкой по дисплею вставляет последний выделенный текст.</translation>
    </message>
    <message>
        <source>  The small panel beside the display repeats the operator you pressed last, as a reminder. A double click on that panel switches the reminder off, and another brings it back.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Маленькая панель рядом с дисплеем для напоминания повторяет последний нажатый оператор. Двойной щелчок по этой панели отключает напоминание, а следующий возвращает его.</translation>
    </message>
    <message>
        <source>  If you press the wrong operator, simply press the right one next: it takes the place of the first. 23 + 2 = gives 25, and 23 + ÷ 2 = gives 11.5, because the ÷ replaced the +. So 23 ÷ − 2 = gives 21, not −11.5, as the minus replaced the divide; to get −11.5, key in 23 ÷ 2 ± =.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Если вы нажали не тот оператор, просто нажмите затем правильный: он займёт место первого. 23 + 2 = даёт 25, а 23 + ÷ 2 = даёт 11.5, потому что ÷ заменил +. Поэтому 23 ÷ − 2 = даёт 21, а не −11.5: минус заменил деление; чтобы получить −11.5, наберите 23 ÷ 2 ± =.</translation>
    </message>
    <message>
        <source>  The power and n-th root operators cannot be replaced by another operator. With a negative number only whole powers and whole roots are possible, and of the roots only the odd ones. The operator comes second, after the number it acts on: 3 ^ 5 = gives 243, and 5 ^ 3 = gives 125.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Операторы степени и корня n-й степени нельзя заменить другим оператором. С отрицательным числом возможны только целые степени и целые корни, а из корней — только нечётные. Оператор идёт вторым, после числа, на которое он действует: 3 ^ 5 = даёт 243, а 5 ^ 3 = даёт 125.</translation>
    </message>
    <message>
        <source>  The conversion functions (plus/minus, invert, square, square root, e to the x and Ln) and the trigonometric functions act at once on the value in the display; there is no need to press =.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Функции преобразования (смена знака, обратное значение, квадрат, квадратный корень, e в степени x и Ln) и тригонометрические функции сразу действуют на значение на дисплее; нажимать = не нужно.</translation>
    </message>
    <message>
        <source>  Switching between degrees and radians leaves the value in the display as it is and changes only how the functions read it: in degrees SIN 30 gives 0.5, and in radians ASN 0.5 gives 0.52359877559. Better not switch in the middle of a calculation.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Переключение между градусами и радианами оставляет значение на дисплее как есть и меняет только то, как его читают функции: в градусах SIN 30 даёт 0.5, а в радианах ASN 0.5 даёт 0.52359877559. Лучше не переключать посреди вычисления.</translation>
    </message>
    <message>
        <source>  Clear Entry (CE) throws away only the number you are typing: 10 + 27 CE 5 = gives 15.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  «Очистить ввод» (CE) отбрасывает только набираемое число: 10 + 27 CE 5 = даёт 15.</translation>
    </message>
    <message>
        <source>  Clear (C) starts again from nothing and clears everything except the memory. Minimising the window leaves the calculation as it was.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  «Очистить» (C) начинает всё сначала и стирает всё, кроме памяти. Если свернуть окно, вычисление останется как было.</translation>
    </message>
    <message>
        <source>  Percent works in two steps: 150 + 10 % shows 15, which is ten percent of 150, and = then gives 165.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Процент работает в два шага: 150 + 10 % показывает 15, то есть десять процентов от 150, а = затем даёт 165.</translation>
    </message>
    <message>
        <source>  The largest number you can type is ±9,999,999,999,999, thirteen digits. Larger results appear in exponent form, such as 1.25E14. To enter a number like that, multiply by a power of ten with the x to the n key, as in 1.25 × 10 ^ 14 =, but first write down or store the current result and clear. Inside, the calculator keeps full precision, yet once you press = the value in the display is what it goes on with.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Самое большое число, которое можно набрать, — ±9&#xa0;999&#xa0;999&#xa0;999&#xa0;999, тринадцать цифр. Большие результаты показываются в экспоненциальной форме, например 1.25E14. Чтобы ввести такое число, умножьте на степень десяти клавишей «x в степени n», например 1.25 × 10 ^ 14 =, но сначала запишите или сохраните в памяти текущий результат и выполните очистку. Внутри калькулятор считает с полной точностью, но как только вы нажмёте =, он продолжит вычисления со значением на дисплее.</translation>
    </message>
    <message>
        <source>  Practise a little and try things out: that is the quickest way to get to know the calculator.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Немного попрактикуйтесь и попробуйте разные действия: так быстрее всего освоить калькулятор.</translation>
    </message>
    <message>
        <source>  Ctrl+Plus (or Ctrl+=) draws the whole calculator a step larger, up to four times its size where the screen has room, and Ctrl+Minus a step smaller; Ctrl+0 brings it back to its normal size. Ctrl with the mouse wheel over the calculator does the same. These instructions and the tape grow with it, and the calculator starts at the same size next time.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+Плюс (или Ctrl+=) увеличивает весь калькулятор на один шаг, вплоть до четырёхкратного размера, если на экране хватает места, а Ctrl+Минус уменьшает его на шаг; Ctrl+0 возвращает обычный размер. Ctrl с колёсиком мыши над калькулятором делает то же самое. Эта инструкция и лента растут вместе с ним, и в следующий раз калькулятор запустится того же размера.</translation>
    </message>
    <message>
        <source>  With a screen reader such as Orca, the calculator says once what each key produced. =, percent, the functions, Plus/Minus, Pi, Memory Recall, a paste, Clear and Clear Entry say the number in the display; + - × ÷ and the power keys say it only where it changed, as the 5 of 2 + 3 +. An error is said at once, as the display shows it. M+, M- and MC say &quot;memory&quot; while the memory holds a value and &quot;memory cleared&quot; when it is empty; switching between degrees and radians, or between the layouts, says the new one. The digits and the point you type are not announced, because the screen reader says the keys as you press them. Each key says its name and its keyboard key, and in the tape Ctrl+End reaches the newest line.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  С программой экранного доступа, такой как Orca, калькулятор один раз говорит, что дала каждая клавиша. =, процент, функции, смена знака, пи, «Вызвать из памяти», вставка, «Очистить» и «Очистить ввод» говорят число на дисплее; + - × ÷ и клавиши степени говорят его, только если оно изменилось, как 5 в 2 + 3 +. Ошибка произносится сразу, так, как её показывает дисплей. M+, M- и MC говорят «память», пока в памяти есть значение, и «память очищена», когда она пуста; переключение между градусами и радианами или между видами называет новый режим. Набираемые цифры и точка не объявляются, потому что программа экранного доступа сама проговаривает клавиши по мере нажатия. Каждая клавиша называет своё имя и свою клавишу на клавиатуре, а на ленте Ctrl+End переходит к самой новой строке.</translation>
    </message>
    <message>
        <source>  Ctrl+T, or a double click on the display, opens the tape beside the calculator, and Ctrl+T again, in either window, or another double click on the display closes it. The tape writes down every step as you take it, in columns as on a printing calculator&apos;s paper: each number with its operator or function, the results after = in bold, the memory keys, error messages, and a rule where Clear starts again; each run of the calculator begins with its date and time. It stays beside the calculator when the calculator moves, zooms or extends, until you move it elsewhere. You can go on typing into the calculator while it is open. Click into the tape to select and copy lines (Ctrl+A, Ctrl+C); Ctrl+S there saves it as a text or CSV file, and Ctrl+P prints it, also to a PDF file; a right click there offers Copy, Select All, Save As, Print and Clear Tape. The last 1,000 lines are kept between runs, in tabulocalc/tape.txt in your state folder (normally ~/.local/state).</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+T или двойной щелчок по дисплею открывает ленту рядом с калькулятором, а повторное нажатие Ctrl+T в любом из двух окон или ещё один двойной щелчок по дисплею закрывает её. Лента записывает каждый шаг по мере того, как вы его делаете, столбцами, как на бумаге печатающего калькулятора: каждое число с его оператором или функцией, результаты после = жирным шрифтом, клавиши памяти, сообщения об ошибках и черту там, где «Очистить» начинает всё сначала; каждый запуск калькулятора начинается с даты и времени. Лента остаётся рядом с калькулятором, когда он перемещается, увеличивается или расширяется, пока вы не переместите её в другое место. Пока лента открыта, можно продолжать вводить в калькулятор. Щёлкните в ленте, чтобы выделить и скопировать строки (Ctrl+A, Ctrl+C); там Ctrl+S сохраняет её как текстовый файл или файл CSV, а Ctrl+P печатает её, в том числе в файл PDF; щелчок правой кнопкой там предлагает «Копировать», «Выделить всё», «Сохранить как», «Печать» и «Очистить ленту». Последние 1000 строк сохраняются между запусками, в tabulocalc/tape.txt в вашей папке состояния (обычно ~/.local/state).</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeExport</name>
    <message>
        <source>Save Tape As</source>
        <translation>Сохранить ленту как</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>tape</source>
        <translation>лента</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeFile</name>
    <message>
        <source>the tape</source>
        <translation>ленту</translation>
    </message>
</context>
<context>
    <name>tabulo::TapePaper</name>
    <message>
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeWindow</name>
    <message>
        <source>Tape</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Clear Tape</source>
        <translation>Очистить ленту</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeWindowState</name>
    <message>
        <source>the Tape window&apos;s state</source>
        <translation>состояние окна «Лента»</translation>
    </message>
</context>
</TS>

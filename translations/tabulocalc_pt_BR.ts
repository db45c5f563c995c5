<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>tabulo::Announcer</name>
    <message>
        <source>memory</source>
        <translation>memória</translation>
    </message>
    <message>
        <source>memory cleared</source>
        <translation>memória limpa</translation>
    </message>
    <message>
        <source>extended layout</source>
        <translation>layout estendido</translation>
    </message>
    <message>
        <source>compact layout</source>
        <translation>layout compacto</translation>
    </message>
</context>
<context>
    <name>tabulo::CalcMenu</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Audible Warning</source>
        <translation>Aviso sonoro</translation>
    </message>
    <message>
        <source>Show Menu Hint</source>
        <translation>Mostrar dica do menu</translation>
    </message>
</context>
<context>
    <name>tabulo::ErrorReport</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message>
        <source>Printing is unavailable</source>
        <translation>A impressão não está disponível</translation>
    </message>
</context>
<context>
    <name>tabulo::KeyTable</name>
    <message>
        <source>Clear entry</source>
        <translation>Limpar entrada</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Memory clear</source>
        <translation>Limpar memória</translation>
    </message>
    <message>
        <source>Memory recall</source>
        <translation>Recuperar memória</translation>
    </message>
    <message>
        <source>Memory minus</source>
        <translation>Memória menos</translation>
    </message>
    <message>
        <source>Memory plus</source>
        <translation>Memória mais</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Change sign</source>
        <translation>Trocar sinal</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Oito</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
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
        <translation>Quatro</translation>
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
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrair</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raiz quadrada</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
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
        <translation>Somar</translation>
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
        <translation>Raiz n-ésima de x</translation>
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
        <translation>Cosseno</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Arc sine</source>
        <translation>Arco-seno</translation>
    </message>
    <message>
        <source>Arc cosine</source>
        <translation>Arco-cosseno</translation>
    </message>
    <message>
        <source>Arc tangent</source>
        <translation>Arco-tangente</translation>
    </message>
    <message>
        <source>Degrees or radians</source>
        <translation>Graus ou radianos</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Arredondar</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>Reduzir</translation>
    </message>
</context>
<context>
    <name>tabulo::Keypad</name>
    <message>
        <source>Double click toggles show operator</source>
        <translation>Clique duplo mostra ou oculta o operador</translation>
    </message>
</context>
<context>
    <name>tabulo::KeypadDisplay</name>
    <message>
        <source>Degrees</source>
        <translation>Graus</translation>
    </message>
    <message>
        <source>Memory holds a value</source>
        <translation>A memória contém um valor</translation>
    </message>
    <message>
        <source>Pending operator</source>
        <translation>Operador pendente</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianos</translation>
    </message>
</context>
<context>
    <name>tabulo::TAboutCalc</name>
    <message>
        <source>© 2026 the Tabulo developers</source>
        <translation>© 2026 os autores do Tabulo</translation>
    </message>
    <message>
        <source>Free software under the</source>
        <translation>Software livre sob a</translation>
    </message>
    <message>
        <source>GNU GPL, version 3 or later;</source>
        <translation>GNU GPL, v. 3 ou posterior;</translation>
    </message>
    <message>
        <source>with NO WARRANTY.</source>
        <translation>sem NENHUMA GARANTIA.</translation>
    </message>
    <message>
        <source>About TabuloCalc</source>
        <translation>Sobre o TabuloCalc</translation>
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
        <translation>Clique direito para o menu</translation>
    </message>
    <message>
        <source>Right Click for Menu, Double Click for Tape</source>
        <translation>Clique direito para o menu, clique duplo para a fita</translation>
    </message>
</context>
<context>
    <name>tabulo::TInstructions</name>
    <message>
        <source>Tabulo Calculator Instructions</source>
        <translation>Instruções do Tabulo Calculator</translation>
    </message>
    <message>
        <source>          Tabulo Calculator for Windows   Version 2.1   © 2026 the Tabulo developers</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>          Tabulo Calculator for Windows   Version 2.1   © 2026 os autores do Tabulo</translation>
    </message>
    <message>
        <source>  You can work the calculator with the mouse, one click per key, or from the keyboard. The mouse is almost as quick, because the keys are small and sit close together. The calculator stays on top of your other windows, so park it somewhere out of the way. A right click anywhere on it, or the keyboard&apos;s Menu key, opens a menu where you can turn Always on Top off, read About and these instructions, stop the menu hint from showing, and switch the warning beeps on or off. The window can be minimised like any other.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Você pode usar a calculadora com o mouse, um clique por tecla, ou pelo teclado. O mouse é quase tão rápido, porque as teclas são pequenas e ficam bem juntas. A calculadora fica acima das suas outras janelas, então deixe-a em algum lugar onde não atrapalhe. Um clique direito em qualquer ponto dela, ou a tecla Menu do teclado, abre um menu onde você pode desligar Sempre visível, ler Sobre e estas instruções, esconder a dica do menu e ligar ou desligar os bipes de aviso. A janela pode ser minimizada como qualquer outra.</translation>
    </message>
    <message>
        <source>  When you close the calculator it stores all of its optional settings, the place of its window and what its memory holds in an INI settings file, tabcal21.INI, in your configuration folder (normally ~/.config), and it picks them up again the next time it starts.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ao ser fechada, a calculadora guarda todas as suas opções, a posição da janela e o conteúdo da memória em um arquivo de configurações INI, tabcal21.INI, na sua pasta de configuração (normalmente ~/.config), e os recupera na próxima vez que for iniciada.</translation>
    </message>
    <message>
        <source>  The functions needed less often, and the trigonometric ones, stay out of sight until you press Extend, which makes the window taller. Pi (key P) and the power key (^) work at all times, extended or not. N switches the extension on and off from the keyboard, and R rounds at all times; the other extended functions need the mouse.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  As funções menos usadas, e as trigonométricas, ficam escondidas até você pressionar Extend, que deixa a janela mais alta. Pi (tecla P) e a tecla de potência (^) funcionam sempre, com a janela estendida ou não. N liga e desliga a extensão pelo teclado, e R arredonda a qualquer momento; as outras funções estendidas precisam do mouse.</translation>
    </message>
    <message>
        <source>  The digits and the symbols + - * / ^ % that your keyboard has are typed directly; where your language writes a decimal comma, the comma key types the point too. On the calculator the divide key shows ÷ and the multiply key shows ×. The other keys, whose letters work by their place on any keyboard layout, are:</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Os algarismos e os símbolos + - * / ^ % do seu teclado são digitados diretamente; onde o seu idioma usa vírgula decimal, a tecla da vírgula também digita o ponto. Na calculadora, a tecla de divisão mostra ÷ e a de multiplicação mostra ×. As outras teclas, cujas letras funcionam pela sua posição em qualquer layout de teclado, são:</translation>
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
        <translation>  Igual ......................................... Enter ou barra de espaço
  Limpar entrada ........................ C
  Limpar ..................................... Esc
  Mais/menos (±) ........................ M
  Inverso (1/x) ............................ I
  Quadrado (x²) .......................... S
  Raiz quadrada .......................... Q
  Pi ............................................. P
  Arredondar ............................... R</translation>
    </message>
    <message>
        <source>  Use Round when the floating-point arithmetic leaves you with a result such as 19.9999999999 or 20.0000000000 where you expected 20.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Use Arredondar quando a aritmética de ponto flutuante deixar um resultado como 19.9999999999 ou 20.0000000000 onde você esperava 20.</translation>
    </message>
    <message>
        <source>  Memory Clear .......................... F5
  Memory Recall ......................... F6
  Memory Minus ......................... F7
  Memory Plus ............................ F8</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Limpar memória ...................... F5
  Recuperar memória ................. F6
  Memória menos ....................... F7
  Memória mais .......................... F8</translation>
    </message>
    <message>
        <source>  Ctrl+C or Ctrl+Insert copies the number on the display, and Ctrl+V or Shift+Insert pastes a number into the calculator the way Memory Recall brings back the memory; anything that is not a single number is refused with a beep. A middle click on the display pastes the text you last selected.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+C ou Ctrl+Insert copia o número do visor, e Ctrl+V ou Shift+Insert cola um número na calculadora da mesma forma que Recuperar memória traz de volta a memória; o que não for um único número é recusado com um bipe. Um clique do meio no visor cola o último texto que você selecionou.</translation>
    </message>
    <message>
        <source>  The small panel beside the display repeats the operator you pressed last, as a reminder. A double click on that panel switches the reminder off, and another brings it back.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  O pequeno painel ao lado do visor repete, como lembrete, o último operador que você pressionou. Um clique duplo nesse painel desliga o lembrete, e outro o traz de volta.</translation>
    </message>
    <message>
        <source>  If you press the wrong operator, simply press the right one next: it takes the place of the first. 23 + 2 = gives 25, and 23 + ÷ 2 = gives 11.5, because the ÷ replaced the +. So 23 ÷ − 2 = gives 21, not −11.5, as the minus replaced the divide; to get −11.5, key in 23 ÷ 2 ± =.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Se você pressionar o operador errado, basta pressionar o certo em seguida: ele toma o lugar do primeiro. 23 + 2 = dá 25, e 23 + ÷ 2 = dá 11.5, porque o ÷ substituiu o +. Assim, 23 ÷ − 2 = dá 21, e não −11.5, já que o menos substituiu a divisão; para obter −11.5, digite 23 ÷ 2 ± =.</translation>
    </message>
    <message>
        <source>  The power and n-th root operators cannot be replaced by another operator. With a negative number only whole powers and whole roots are possible, and of the roots only the odd ones. The operator comes second, after the number it acts on: 3 ^ 5 = gives 243, and 5 ^ 3 = gives 125.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Os operadores de potência e de raiz n-ésima não podem ser substituídos por outro operador. Com um número negativo só são possíveis potências inteiras e raízes inteiras, e das raízes apenas as ímpares. O operador vem em segundo lugar, depois do número sobre o qual atua: 3 ^ 5 = dá 243, e 5 ^ 3 = dá 125.</translation>
    </message>
    <message>
        <source>  The conversion functions (plus/minus, invert, square, square root, e to the x and Ln) and the trigonometric functions act at once on the value in the display; there is no need to press =.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  As funções de conversão (mais/menos, inverso, quadrado, raiz quadrada, e elevado a x e Ln) e as funções trigonométricas atuam imediatamente sobre o valor do visor; não é preciso pressionar =.</translation>
    </message>
    <message>
        <source>  Switching between degrees and radians leaves the value in the display as it is and changes only how the functions read it: in degrees SIN 30 gives 0.5, and in radians ASN 0.5 gives 0.52359877559. Better not switch in the middle of a calculation.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Alternar entre graus e radianos deixa o valor do visor como está e muda apenas como as funções o leem: em graus SIN 30 dá 0.5, e em radianos ASN 0.5 dá 0.52359877559. É melhor não alternar no meio de um cálculo.</translation>
    </message>
    <message>
        <source>  Clear Entry (CE) throws away only the number you are typing: 10 + 27 CE 5 = gives 15.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Limpar entrada (CE) descarta apenas o número que você está digitando: 10 + 27 CE 5 = dá 15.</translation>
    </message>
    <message>
        <source>  Clear (C) starts again from nothing and clears everything except the memory. Minimising the window leaves the calculation as it was.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Limpar (C) recomeça do zero e limpa tudo, exceto a memória. Minimizar a janela deixa o cálculo como estava.</translation>
    </message>
    <message>
        <source>  Percent works in two steps: 150 + 10 % shows 15, which is ten percent of 150, and = then gives 165.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  A porcentagem funciona em dois passos: 150 + 10 % mostra 15, que é dez por cento de 150, e = então dá 165.</translation>
    </message>
    <message>
        <source>  The largest number you can type is ±9,999,999,999,999, thirteen digits. Larger results appear in exponent form, such as 1.25E14. To enter a number like that, multiply by a power of ten with the x to the n key, as in 1.25 × 10 ^ 14 =, but first write down or store the current result and clear. Inside, the calculator keeps full precision, yet once you press = the value in the display is what it goes on with.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  O maior número que você pode digitar é ±9&#xa0;999&#xa0;999&#xa0;999&#xa0;999, treze algarismos. Resultados maiores aparecem em forma exponencial, como 1.25E14. Para digitar um número assim, multiplique por uma potência de dez com a tecla x elevado a n, como em 1.25 × 10 ^ 14 =, mas antes anote ou guarde na memória o resultado atual e limpe. Internamente a calculadora mantém a precisão total, mas assim que você pressiona =, ela segue com o valor do visor.</translation>
    </message>
    <message>
        <source>  Practise a little and try things out: that is the quickest way to get to know the calculator.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Pratique um pouco e experimente: é o jeito mais rápido de conhecer a calculadora.</translation>
    </message>
    <message>
        <source>  Ctrl+Plus (or Ctrl+=) draws the whole calculator a step larger, up to four times its size where the screen has room, and Ctrl+Minus a step smaller; Ctrl+0 brings it back to its normal size. Ctrl with the mouse wheel over the calculator does the same. These instructions and the tape grow with it, and the calculator starts at the same size next time.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+Mais (ou Ctrl+=) amplia a calculadora inteira em um nível, até quatro vezes o seu tamanho se couber na tela, e Ctrl+Menos a reduz em um nível; Ctrl+0 a traz de volta ao tamanho normal. Ctrl com a roda do mouse sobre a calculadora faz o mesmo. Estas instruções e a fita crescem com ela, e a calculadora começa com o mesmo tamanho da próxima vez.</translation>
    </message>
    <message>
        <source>  With a screen reader such as Orca, the calculator says once what each key produced. =, percent, the functions, Plus/Minus, Pi, Memory Recall, a paste, Clear and Clear Entry say the number in the display; + - × ÷ and the power keys say it only where it changed, as the 5 of 2 + 3 +. An error is said at once, as the display shows it. M+, M- and MC say &quot;memory&quot; while the memory holds a value and &quot;memory cleared&quot; when it is empty; switching between degrees and radians, or between the layouts, says the new one. The digits and the point you type are not announced, because the screen reader says the keys as you press them. Each key says its name and its keyboard key, and in the tape Ctrl+End reaches the newest line.</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Com um leitor de tela como o Orca, a calculadora diz uma vez o que cada tecla produziu. =, a porcentagem, as funções, mais/menos, Pi, Recuperar memória, uma colagem, Limpar e Limpar entrada dizem o número do visor; + - × ÷ e as teclas de potência o dizem só quando ele mudou, como o 5 de 2 + 3 +. Um erro é dito na hora, como o visor o mostra. M+, M- e MC dizem &quot;memória&quot; enquanto a memória guarda um valor e &quot;memória limpa&quot; quando ela está vazia; alternar entre graus e radianos, ou entre os layouts, diz o novo. Os dígitos e o ponto que você digita não são anunciados, porque o leitor de tela diz as teclas à medida que você as pressiona. Cada tecla diz seu nome e sua tecla do teclado, e na fita Ctrl+End chega à linha mais recente.</translation>
    </message>
    <message>
        <source>  Ctrl+T, or a double click on the display, opens the tape beside the calculator, and Ctrl+T again, in either window, or another double click on the display closes it. The tape writes down every step as you take it, in columns as on a printing calculator&apos;s paper: each number with its operator or function, the results after = in bold, the memory keys, error messages, and a rule where Clear starts again; each run of the calculator begins with its date and time. It stays beside the calculator when the calculator moves, zooms or extends, until you move it elsewhere. You can go on typing into the calculator while it is open. Click into the tape to select and copy lines (Ctrl+A, Ctrl+C); Ctrl+S there saves it as a text or CSV file, and Ctrl+P prints it, also to a PDF file; a right click there offers Copy, Select All, Save As, Print and Clear Tape. The last 1,000 lines are kept between runs, in tabulocalc/tape.txt in your state folder (normally ~/.local/state).</source>
        <extracomment>A paragraph of the Instructions: keep each line&apos;s indent, and the key names as on the keys.</extracomment>
        <translation>  Ctrl+T, ou um clique duplo no visor, abre a fita ao lado da calculadora, e Ctrl+T de novo, em qualquer uma das janelas, ou outro clique duplo no visor a fecha. A fita anota cada passo à medida que você o dá, em colunas como no papel de uma calculadora com impressora: cada número com seu operador ou sua função, os resultados depois de = em negrito, as teclas de memória, as mensagens de erro e uma linha onde Limpar recomeça; cada execução da calculadora começa com sua data e hora. A fita fica ao lado da calculadora quando esta se move, se amplia ou se estende, até que você a mova para outro lugar. Você pode continuar digitando na calculadora enquanto ela está aberta. Clique na fita para selecionar e copiar linhas (Ctrl+A, Ctrl+C); ali Ctrl+S a salva como arquivo de texto ou CSV, e Ctrl+P a imprime, também em um arquivo PDF; um clique direito nela oferece Copiar, Selecionar tudo, Salvar como, Imprimir e Limpar fita. As últimas 1&#xa0;000 linhas são mantidas entre as execuções, em tabulocalc/tape.txt na sua pasta de estado (normalmente ~/.local/state).</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeExport</name>
    <message>
        <source>Save Tape As</source>
        <translation>Salvar a fita como</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>tape</source>
        <translation>fita</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeFile</name>
    <message>
        <source>the tape</source>
        <translation>a fita</translation>
    </message>
</context>
<context>
    <name>tabulo::TapePaper</name>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
</context>
<context>
    <name>tabulo::TapeWindow</name>
    <message>
        <source>Tape</source>
        <translation>Fita</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Clear Tape</source>
        <translation>Limpar fita</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salvar como…</translation>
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
        <translation>o estado da janela Fita</translation>
    </message>
</context>
</TS>

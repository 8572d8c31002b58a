<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>No folder for records was found: set HOME.</source>
        <translation>No se encontró ninguna carpeta para los resultados: defina HOME.</translation>
    </message>
    <message>
        <source>Your finished games are kept in %1</source>
        <translation>Sus partidas terminadas se guardan en %1</translation>
    </message>
    <message>
        <source>A dice game for one player.</source>
        <translation>Un juego de dados para un jugador.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence; its font, Lato, under the SIL Open Font License 1.1.</source>
        <translation>Software libre con licencia MIT; su tipo de letra, Lato, con la SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>About Quibbix</source>
        <translation>Acerca de Quibbix</translation>
    </message>
</context>
<context>
    <name>Arguments</name>
    <message>
        <source>A dice game: five dice, up to three rolls a turn and thirteen score boxes,
played with the mouse or the keyboard in one window shaped like its board.</source>
        <translation>Un juego de dados: cinco dados, hasta tres tiradas por turno y trece casillas
de puntuación, jugado con el ratón o el teclado en una ventana recortada con la
forma de su tablero.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>quibbix: %1 (see quibbix --help)</source>
        <translation>quibbix: %1 (véase quibbix --help)</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Reset</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No news yet</source>
        <translation>Nada nuevo todavía</translation>
    </message>
    <message>
        <source>Score column divider</source>
        <translation>Separador de la columna de puntos</translation>
    </message>
</context>
<context>
    <name>Box</name>
    <message>
        <source>Ones</source>
        <translation>Unos</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Doses</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Treses</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seises</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small straight</source>
        <translation>Escalera corta</translation>
    </message>
    <message>
        <source>Large straight</source>
        <translation>Escalera larga</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Quibbix!!</source>
        <translation>Quibbix!!</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonificación</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>1&apos;s</source>
        <translation>Unos</translation>
    </message>
    <message>
        <source>2&apos;s</source>
        <translation>Doses</translation>
    </message>
    <message>
        <source>3&apos;s</source>
        <translation>Treses</translation>
    </message>
    <message>
        <source>4&apos;s</source>
        <translation>Cuatros</translation>
    </message>
    <message>
        <source>5&apos;s</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>6&apos;s</source>
        <translation>Seises</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Escalera corta</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Escalera larga</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>QUIBBIX!!</source>
        <translation>QUIBBIX!!</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonificación</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>The sum of the ones</source>
        <translation>La suma de los unos</translation>
    </message>
    <message>
        <source>The sum of the twos</source>
        <translation>La suma de los doses</translation>
    </message>
    <message>
        <source>The sum of the threes</source>
        <translation>La suma de los treses</translation>
    </message>
    <message>
        <source>The sum of the fours</source>
        <translation>La suma de los cuatros</translation>
    </message>
    <message>
        <source>The sum of the fives</source>
        <translation>La suma de los cincos</translation>
    </message>
    <message>
        <source>The sum of the sixes</source>
        <translation>La suma de los seises</translation>
    </message>
    <message>
        <source>Three dice alike: the sum of all five</source>
        <translation>Tres dados iguales: la suma de los cinco</translation>
    </message>
    <message>
        <source>Four dice alike: the sum of all five</source>
        <translation>Cuatro dados iguales: la suma de los cinco</translation>
    </message>
    <message>
        <source>Three dice alike and the other two alike: 25</source>
        <translation>Tres dados iguales y los otros dos iguales: 25</translation>
    </message>
    <message>
        <source>Four faces in a row: 30</source>
        <translation>Cuatro caras seguidas: 30</translation>
    </message>
    <message>
        <source>Five faces in a row: 40</source>
        <translation>Cinco caras seguidas: 40</translation>
    </message>
    <message>
        <source>The sum of all five dice</source>
        <translation>La suma de los cinco dados</translation>
    </message>
    <message>
        <source>Five dice alike score themselves: 50 the first time, 100 every later time</source>
        <translation>Cinco dados iguales se anotan solos: 50 la primera vez, 100 cada vez siguiente</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntúa</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>%1 scores %2</source>
        <translation>%1 puntúa %2</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 a 5</translation>
    </message>
    <message>
        <source>Hold a die, or put it back on the table</source>
        <translation>Guardar un dado, o devolverlo a la mesa</translation>
    </message>
    <message>
        <source>Tab, arrow keys</source>
        <translation>Tab, flechas</translation>
    </message>
    <message>
        <source>Move the focus</source>
        <translation>Mover el foco</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Intro, Espacio</translation>
    </message>
    <message>
        <source>The focused control, as a click on it</source>
        <translation>El control con el foco, como un clic en él</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last score while no roll has followed it</source>
        <translation>Deshacer la última anotación mientras no haya seguido ninguna tirada</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Tecla Menú, Mayús+F10</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>El menú</translation>
    </message>
    <message>
        <source>Y, N, Enter, Escape</source>
        <translation>S, N, Intro, Esc</translation>
    </message>
    <message>
        <source>Answer a question</source>
        <translation>Responder a una pregunta</translation>
    </message>
    <message>
        <source>Rolling and holding</source>
        <translation>Tirar y guardar</translation>
    </message>
    <message>
        <source>Each turn you may roll the dice up to three times. Roll rolls every die that is not held. Click a die to hold it in the row at the bottom: it stays out of the next roll. Click it again to put it back on the table.</source>
        <translation>En cada turno puede tirar los dados hasta tres veces. Tirar lanza cada dado que no esté guardado. Haga clic en un dado para guardarlo en la fila de abajo: queda fuera de la siguiente tirada. Otro clic lo devuelve a la mesa.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Click an open box to enter the dice&apos;s points there; that ends the turn. Each box takes one score in a game. A box that would score nothing asks first.</source>
        <translation>Haga clic en una casilla sin anotar para anotar allí los puntos de los dados; eso termina el turno. Cada casilla recibe una anotación por partida. Una casilla que no puntuaría nada pregunta antes.</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonificación</translation>
    </message>
    <message>
        <source>When the boxes Ones to Sixes add up to more than 62, they earn a bonus of %1.</source>
        <translation>Cuando las casillas de Unos a Seises suman más de 62, ganan una bonificación de %1.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Click Roll, a die or a box to play. Drag the felt to move the window. Right-click the felt for the menu.</source>
        <translation>Haga clic en Tirar, en un dado o en una casilla para jugar. Arrastre el tapete para mover la ventana. Un clic derecho en el tapete abre el menú.</translation>
    </message>
    <message>
        <source>How to play Quibbix</source>
        <translation>Cómo jugar a Quibbix</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Best scores and statistics</source>
        <translation>&amp;Mejores puntuaciones y estadísticas</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;About Quibbix</source>
        <translation>&amp;Acerca de Quibbix</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Pista</translation>
    </message>
</context>
<context>
    <name>Painted</name>
    <message>
        <source>ROLL</source>
        <translation>TIRAR</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>ANOTAR</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reiniciar</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>salir</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opciones]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones propias de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Score ZERO points here?</source>
        <translation>¿Anotar CERO puntos aquí?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the game?</source>
        <translation>¿Seguro que quiere reiniciar la partida?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que quiere salir?</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>no rolls left</source>
        <translation>no quedan tiradas</translation>
    </message>
    <message>
        <source>1 roll left</source>
        <translation>queda 1 tirada</translation>
    </message>
    <message>
        <source>%1 rolls left</source>
        <translation>quedan %1 tiradas</translation>
    </message>
    <message>
        <source>Rolled %1</source>
        <translation>Salieron: %1</translation>
    </message>
    <message>
        <source>Roll, %1</source>
        <translation>Tirar, %1</translation>
    </message>
    <message>
        <source>card full</source>
        <translation>hoja llena</translation>
    </message>
    <message>
        <source>Die %1, %2, held</source>
        <translation>Dado %1, %2, guardado</translation>
    </message>
    <message>
        <source>Die %1, %2, on the table</source>
        <translation>Dado %1, %2, en la mesa</translation>
    </message>
    <message>
        <source>%1, open, %2 with these dice</source>
        <translation>%1, sin anotar, %2 con estos dados</translation>
    </message>
    <message>
        <source>%1, open</source>
        <translation>%1, sin anotar</translation>
    </message>
    <message>
        <source>%1, none</source>
        <translation>%1, nada</translation>
    </message>
    <message>
        <source>Quibbix!! Five of a kind scored</source>
        <translation>Quibbix!! Cinco iguales anotados</translation>
    </message>
    <message>
        <source>The card is full</source>
        <translation>La hoja está llena</translation>
    </message>
    <message>
        <source>No rolls left</source>
        <translation>No quedan tiradas</translation>
    </message>
    <message>
        <source>New game, the card is clear</source>
        <translation>Nueva partida, la hoja está en blanco</translation>
    </message>
    <message>
        <source>Undone: %1 open again</source>
        <translation>Deshecho: %1 sin anotar de nuevo</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Best play from here: %1 expected</source>
        <translation>Mejor juego desde aquí: %1 esperados</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Hold no die, roll all five</source>
        <translation>No guardar ningún dado, tirar los cinco</translation>
    </message>
    <message>
        <source>Hold %1: dice %2</source>
        <translation>Guardar %1: dados %2</translation>
    </message>
    <message>
        <source>Score %1 for %2</source>
        <translation>Anotar %2 en %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quibbix: cannot open the display</source>
        <translation>quibbix: no se puede abrir la pantalla</translation>
    </message>
    <message>
        <source>quibbix: cannot open the display %1</source>
        <translation>quibbix: no se puede abrir la pantalla %1</translation>
    </message>
</context>
</TS>

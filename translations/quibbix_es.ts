<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>No folder for records was found: set HOME.</source>
        <translation>No se encontró ninguna carpeta para el registro: defina HOME.</translation>
    </message>
    <message>
        <source>Your finished games are kept in %1</source>
        <translation>Sus partidas terminadas se guardan en %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence; its font, Lato, under the SIL Open Font License 1.1.</source>
        <translation>Software libre con licencia MIT; su tipo de letra, Lato, con la SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>About Quibbix</source>
        <translation>Acerca de Quibbix</translation>
    </message>
    <message>
        <source>A dice game for one to six players.</source>
        <translation>Un juego de dados para uno a seis jugadores.</translation>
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
    <message>
        <source>Play a game of these players, in the order of their turns: one to six names and computer opponents, comma-separated, e.g. &quot;Ann,Ben,computer:strong&quot;. The levels, weakest first: %1.</source>
        <translation>Jugar una partida con estos jugadores, en el orden de sus turnos: de uno a seis nombres y rivales del ordenador, separados por comas, p. ej., «Ann,Ben,computer:strong». Los niveles, del más débil al más fuerte: %1.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LISTA</translation>
    </message>
    <message>
        <source>--players: %1</source>
        <translation>--players: %1</translation>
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
        <translation>Aún no hay novedades</translation>
    </message>
    <message>
        <source>Score column divider</source>
        <translation>Separador de la columna de puntos</translation>
    </message>
    <message>
        <source>place %1 · %2</source>
        <translation>puesto %1 · %2</translation>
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
        <translation>¡¡Quibbix!!</translation>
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
        <translation>¡¡QUIBBIX!!</translation>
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
        <translation>Tres dados iguales y los otros dos iguales entre sí: 25</translation>
    </message>
    <message>
        <source>The sum of all five dice</source>
        <translation>La suma de los cinco dados</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>%1 scores %2</source>
        <translation>%1 vale %2</translation>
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
        <translation>Guardar un dado o devolverlo a la mesa</translation>
    </message>
    <message>
        <source>Tab, arrow keys</source>
        <translation>Tab, teclas de flecha</translation>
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
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last score while no roll has followed it</source>
        <translation>Deshacer la última anotación mientras no se haya vuelto a tirar</translation>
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
        <source>Scoring</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonificación</translation>
    </message>
    <message>
        <source>When the boxes Ones to Sixes add up to more than 62, they earn a bonus of %1.</source>
        <translation>Si las casillas de Unos a Seises suman más de 62, se añade una bonificación de %1.</translation>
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
        <translation>Para jugar, haga clic en «Tirar», en un dado o en una casilla. Arrastre el tapete para mover la ventana. Haga clic derecho en el tapete para abrir el menú.</translation>
    </message>
    <message>
        <source>How to play Quibbix</source>
        <translation>Cómo jugar a Quibbix</translation>
    </message>
    <message>
        <source>Four consecutive numbers: 30</source>
        <translation>Cuatro números consecutivos: 30</translation>
    </message>
    <message>
        <source>Five consecutive numbers: 40</source>
        <translation>Cinco números consecutivos: 40</translation>
    </message>
    <message>
        <source>Five of a kind scores itself as it is rolled and ends the turn: 50 the first time, 100 every later time. A click on the open box scores a zero there.</source>
        <translation>Un repóquer (cinco dados iguales) se anota automáticamente al salir y termina el turno: 50 la primera vez y 100 cada una de las siguientes. Un clic en la casilla sin anotar pone en ella un cero.</translation>
    </message>
    <message>
        <source>Act on the focused control, as a click does</source>
        <translation>Activar el control que tiene el foco, igual que un clic</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hint: best play&apos;s next move and its expected final score</source>
        <translation>Pista: la próxima jugada del juego óptimo y su puntuación final esperada</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Best scores and statistics</source>
        <translation>Mejores puntuaciones y estadísticas</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Revisión de la partida</translation>
    </message>
    <message>
        <source>Each turn you may roll the dice up to three times. The Roll button throws every die that is not held. Click a die to hold it in the holder row at the bottom: it stays out of the next roll. Click it again to put it back on the table.</source>
        <translation>En cada turno puede tirar los dados hasta tres veces. El botón «Tirar» lanza todos los dados que no estén guardados. Haga clic en un dado para guardarlo en la fila de reserva, abajo: así queda fuera de la próxima tirada. Otro clic lo devuelve a la mesa.</translation>
    </message>
    <message>
        <source>Click an open box to enter the dice&apos;s points there; that ends the turn. Each box is filled once in a game; only a five of a kind adds to its box again. If the dice would score nothing in the box you click, the game asks before it enters a zero there.</source>
        <translation>Haga clic en una casilla sin anotar para poner en ella los puntos de los dados; con eso termina el turno. Cada casilla se llena una sola vez por partida; solo la casilla ¡¡Quibbix!! vuelve a sumar con cada nuevo repóquer. Si los dados no puntúan nada en la casilla elegida, el juego pregunta antes de anotar un cero.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>With several players: the next player&apos;s card</source>
        <translation>Con varios jugadores: la hoja del jugador siguiente</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>With several players: the standings</source>
        <translation>Con varios jugadores: la clasificación</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>New game with players</source>
        <translation>Partida nueva con jugadores</translation>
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
        <source>&amp;Review game</source>
        <translation>&amp;Revisar la partida</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>New game with &amp;players…</source>
        <translation>Nueva partida con &amp;jugadores…</translation>
    </message>
    <message>
        <source>&amp;Standings</source>
        <translation>C&amp;lasificación</translation>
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
    <name>Players</name>
    <message>
        <source>no player is given</source>
        <translation>no se indica ningún jugador</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>un jugador no tiene nombre</translation>
    </message>
    <message>
        <source>at most %1 players play one game</source>
        <translation>en una partida juegan como máximo %1 jugadores</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a computer level (%2)</source>
        <translation>«%1» no es un nivel del ordenador (%2)</translation>
    </message>
    <message>
        <source>that is not a computer level (%1)</source>
        <translation>eso no es un nivel del ordenador (%1)</translation>
    </message>
    <message>
        <source>a name must be UTF-8 text without control characters</source>
        <translation>un nombre debe ser texto UTF-8 sin caracteres de control</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than %2 characters</source>
        <translation>«%1» tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>two players are named &apos;%1&apos;</source>
        <translation>dos jugadores se llaman «%1»</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>New game with players</source>
        <translation>Nueva partida con jugadores</translation>
    </message>
    <message>
        <source>No one</source>
        <translation>Nadie</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Computer, %1</source>
        <translation>Máquina, %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>The computer plays</source>
        <translation>Velocidad del ordenador</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>a name cannot hold a comma</source>
        <translation>un nombre no puede contener comas</translation>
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
    <name>RecordAndAdvice</name>
    <message>
        <source>The best scores, hints and review are missing from this installation: %1</source>
        <translation>A esta instalación le faltan las mejores puntuaciones, las pistas y la revisión de la partida: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>No game finished yet.</source>
        <translation>Aún no ha terminado ninguna partida.</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Totales a lo largo del tiempo</translation>
    </message>
    <message>
        <source>the file was not a record of this game</source>
        <translation>el archivo no era un registro de este juego</translation>
    </message>
    <message>
        <source>the file was damaged</source>
        <translation>el archivo estaba dañado</translation>
    </message>
    <message>
        <source>the file belonged to another program</source>
        <translation>el archivo pertenecía a otro programa</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>no se pudo leer el archivo</translation>
    </message>
    <message>
        <source>a folder stood in the file&apos;s place</source>
        <translation>había una carpeta en el lugar del archivo</translation>
    </message>
    <message>
        <source>the file was written by a newer version of the game</source>
        <translation>el archivo lo escribió una versión más reciente del juego</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>a bad file could not be moved aside</source>
        <translation>no se pudo apartar un archivo dañado</translation>
    </message>
    <message>
        <source>the folder for the record could not be made</source>
        <translation>no se pudo crear la carpeta del registro</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>el sistema lo rechazó</translation>
    </message>
    <message>
        <source>Best scores and statistics</source>
        <translation>Mejores puntuaciones y estadísticas</translation>
    </message>
    <message>
        <source>No game has been finished yet. A game is kept here once its card is full.</source>
        <translation>Aún no ha terminado ninguna partida. Una partida se guarda aquí en cuanto se llena su hoja.</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>The ten highest totals, highest first, with the latest game marked</source>
        <translation>Los diez totales más altos, de mayor a menor, con la última partida señalada</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Partidas terminadas</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>With the bonus</source>
        <translation>Con bonificación</translation>
    </message>
    <message>
        <source>With a five of a kind</source>
        <translation>Con repóquer</translation>
    </message>
    <message>
        <source>latest game</source>
        <translation>última partida</translation>
    </message>
    <message>
        <source>undo used</source>
        <translation>se deshizo una anotación</translation>
    </message>
    <message>
        <source>hint shown</source>
        <translation>se mostró una pista</translation>
    </message>
    <message>
        <source>The record could not be used as it was (%1); it is kept as %2 and a new record has begun.</source>
        <translation>El registro no se podía usar tal como estaba (%1); se ha guardado como %2 y se ha empezado un registro nuevo.</translation>
    </message>
    <message>
        <source>The last game could not be saved: %1.</source>
        <translation>La última partida no se pudo guardar: %1.</translation>
    </message>
    <message>
        <source>The record cannot be read: %1.</source>
        <translation>El registro no se puede leer: %1.</translation>
    </message>
    <message>
        <source>the disk or the folder is read-only</source>
        <translation>el disco o la carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Total más alto</translation>
    </message>
    <message numerus="yes">
        <source>Totals of %n game(s) in order of play: on average %1 at first, %2 lately; the lowest %3, the highest %4.</source>
        <translation>
            <numerusform>Totales de %n partida por orden de juego: de media, %1 al principio, %2 últimamente; el más bajo, %3; el más alto, %4.</numerusform>
            <numerusform>Totales de %n partidas por orden de juego: de media, %1 al principio, %2 últimamente; el más bajo, %3; el más alto, %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) (%1%)</source>
        <translation>
            <numerusform>%n partida (%1&#xa0;%)</numerusform>
            <numerusform>%n partidas (%1&#xa0;%)</numerusform>
        </translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Games played alone</source>
        <translation>Partidas en solitario</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Expected final score by turn</source>
        <translation>Puntuación final esperada por turno</translation>
    </message>
    <message>
        <source>Turns played: %1. Expected final score now: %2. Best play from the start: %3.</source>
        <extracomment>%1 the turns played, %2 the expected final score after the last of them, %3 best play&apos;s</extracomment>
        <translation>Turnos jugados: %1. Puntuación final esperada ahora: %2. Juego óptimo desde el principio: %3.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Roll all dice again</source>
        <translation>Volver a tirar todos los dados</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 a box&apos;s name, %2 its points</extracomment>
        <translation>Anotar %2 en %1</translation>
    </message>
    <message>
        <source>Five of a kind scored itself</source>
        <translation>Repóquer anotado automáticamente</translation>
    </message>
    <message>
        <source>No choice</source>
        <translation>Sin elección</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Revisión de la partida</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Decisiones</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Rolls left</source>
        <translation>Tiradas restantes</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Su elección</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Elección óptima</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Puntos perdidos</translation>
    </message>
    <message>
        <source>Working out the review…</source>
        <translation>Calculando la revisión…</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Juego óptimo</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Guardar %1</translation>
    </message>
    <message>
        <source>Points lost against best play: %1. Expected final score: %2. Best play from the start: %3.</source>
        <translation>Puntos perdidos frente al juego óptimo: %1. Puntuación final esperada: %2. Juego óptimo desde el principio: %3.</translation>
    </message>
    <message>
        <source>No decision taken yet. Best play from the start: %1.</source>
        <translation>Aún no se ha tomado ninguna decisión. Juego óptimo desde el principio: %1.</translation>
    </message>
    <message>
        <source>Best play could not be worked out, so the game cannot be reviewed.</source>
        <translation>No se pudo calcular el juego óptimo, así que no hay revisión de la partida.</translation>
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
        <translation>%1, sin puntos</translation>
    </message>
    <message>
        <source>Quibbix!! Five of a kind scored</source>
        <translation>¡¡Quibbix!! Repóquer anotado</translation>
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
        <translation>Anotación deshecha: la casilla %1 vuelve a estar sin anotar</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>No hay nada que deshacer</translation>
    </message>
    <message>
        <source>Total %1, your best</source>
        <translation>Total %1, su mejor partida</translation>
    </message>
    <message>
        <source>Total %1, your second best</source>
        <translation>Total %1, su segunda mejor partida</translation>
    </message>
    <message>
        <source>Total %1, your third best</source>
        <translation>Total %1, su tercera mejor partida</translation>
    </message>
    <message>
        <source>Total %1, place %2 of your games</source>
        <translation>Total %1, puesto %2 entre sus partidas</translation>
    </message>
    <message>
        <source>Best play from here: %1 expected</source>
        <translation>Juego óptimo desde aquí: se esperan %1</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Tirar</translation>
    </message>
    <message>
        <source>Hold no die, roll all five</source>
        <translation>No guardar ningún dado y tirar los cinco</translation>
    </message>
    <message numerus="yes">
        <source>Hold %1: die(s) %2</source>
        <translation>
            <numerusform>Guardar %1: dado %2</numerusform>
            <numerusform>Guardar %1: dados %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n roll(s) left</source>
        <translation>
            <numerusform>queda %n tirada</numerusform>
            <numerusform>quedan %n tiradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1 for %n</source>
        <translation>
            <numerusform>Anotar %n punto en %1</numerusform>
            <numerusform>Anotar %n puntos en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>beginner</source>
        <translation>novata</translation>
    </message>
    <message>
        <source>casual</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>perfect</source>
        <translation>perfecta</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máquina</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Máquina %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The last entry is taken back</source>
        <translation>Se deshizo la última anotación</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Juega %1</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>le toca</translation>
    </message>
    <message>
        <source>card shown</source>
        <translation>hoja a la vista</translation>
    </message>
    <message>
        <source>%1 wins with %2</source>
        <translation>%1 gana con %2</translation>
    </message>
    <message>
        <source>%1 share first place with %2</source>
        <translation>%1 comparten el primer puesto con %2</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <translation>Puesto %1: %2, %3</translation>
    </message>
    <message>
        <source>%1: total %2, the best of their games</source>
        <translation>%1: total %2, su mejor partida</translation>
    </message>
    <message>
        <source>%1: total %2, the second best of their games</source>
        <translation>%1: total %2, su segunda mejor partida</translation>
    </message>
    <message>
        <source>%1: total %2, the third best of their games</source>
        <translation>%1: total %2, su tercera mejor partida</translation>
    </message>
    <message>
        <source>%1: total %2, place %3 of their games</source>
        <translation>%1: total %2, puesto %3 entre sus partidas</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>Standings</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonificación</translation>
    </message>
    <message>
        <source>Fives of a kind</source>
        <translation>Repóqueres</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>La partida sigue</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
    <name>Records</name>
    <message>
        <source>No game finished yet.</source>
        <translation>Aún no ha terminado ninguna partida.</translation>
    </message>
    <message>
        <source>Totals of %1 games in order of play: %2 at first, %3 lately; the lowest %4, the highest %5.</source>
        <translation>Totales de %1 partidas en orden de juego: %2 al principio, %3 últimamente; el más bajo %4, el más alto %5.</translation>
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
        <source>the disk or the folder takes no writes</source>
        <translation>el disco o la carpeta no admite escritura</translation>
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
        <translation>Aún no ha terminado ninguna partida. Una partida se guarda aquí en cuanto su hoja está llena.</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>The ten highest totals, highest first, with the latest game marked</source>
        <translation>Los diez totales más altos, el más alto primero, con la última partida marcada</translation>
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
        <source>Marks</source>
        <translation>Marcas</translation>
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
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>With the bonus</source>
        <translation>Con bonificación</translation>
    </message>
    <message>
        <source>With a five of a kind</source>
        <translation>Con cinco iguales</translation>
    </message>
    <message>
        <source>latest game</source>
        <translation>última partida</translation>
    </message>
    <message>
        <source>undo used</source>
        <translation>se deshizo una jugada</translation>
    </message>
    <message>
        <source>hint shown</source>
        <translation>se mostró una pista</translation>
    </message>
    <message>
        <source>%1 games (%2%)</source>
        <translation>%1 partidas (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>The record could not be used as it was (%1); it is kept as %2 and a new record has begun.</source>
        <translation>El registro no se podía usar tal como estaba (%1); se guarda como %2 y ha empezado un registro nuevo.</translation>
    </message>
    <message>
        <source>The last game could not be saved: %1.</source>
        <translation>La última partida no se pudo guardar: %1.</translation>
    </message>
    <message>
        <source>The record cannot be read: %1.</source>
        <translation>El registro no se puede leer: %1.</translation>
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

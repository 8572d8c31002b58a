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
        <source>&amp;Hint</source>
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

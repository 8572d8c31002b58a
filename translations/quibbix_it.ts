<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Arguments</name>
    <message>
        <source>A dice game: five dice, up to three rolls a turn and thirteen score boxes,
played with the mouse or the keyboard in one window shaped like its board.</source>
        <translation>Un gioco di dadi: cinque dadi, fino a tre lanci per turno e tredici caselle di
punteggio, giocato con il mouse o la tastiera in una finestra ritagliata nella
forma del suo tabellone.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>quibbix: %1 (see quibbix --help)</source>
        <translation>quibbix: %1 (vedi quibbix --help)</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No news yet</source>
        <translation>Ancora nessuna novità</translation>
    </message>
    <message>
        <source>Score column divider</source>
        <translation>Divisore della colonna dei punti</translation>
    </message>
</context>
<context>
    <name>Box</name>
    <message>
        <source>Ones</source>
        <translation>Gli uno</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>I due</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>I tre</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>I quattro</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>I cinque</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>I sei</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small straight</source>
        <translation>Scala minore</translation>
    </message>
    <message>
        <source>Large straight</source>
        <translation>Scala maggiore</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Quibbix!!</source>
        <translation>Quibbix!!</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>1&apos;s</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>2&apos;s</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>3&apos;s</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>4&apos;s</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>5&apos;s</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>6&apos;s</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Scala minore</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Scala maggiore</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>QUIBBIX!!</source>
        <translation>QUIBBIX!!</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Best scores and statistics</source>
        <translation>&amp;Migliori punteggi e statistiche</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Come si gioca</translation>
    </message>
    <message>
        <source>&amp;About Quibbix</source>
        <translation>&amp;Informazioni su Quibbix</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Suggerimento</translation>
    </message>
</context>
<context>
    <name>Painted</name>
    <message>
        <source>ROLL</source>
        <translation>LANCIA</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>TIENI</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>SEGNA</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>azzera</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>esci</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilizzo: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra l’aiuto sulle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra l’aiuto, comprese le opzioni specifiche di Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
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
        <translation>Segnare ZERO punti qui?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the game?</source>
        <translation>Vuoi davvero azzerare la partita?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vuoi davvero uscire?</translation>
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
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>no rolls left</source>
        <translation>nessun lancio rimasto</translation>
    </message>
    <message>
        <source>1 roll left</source>
        <translation>ancora 1 lancio</translation>
    </message>
    <message>
        <source>%1 rolls left</source>
        <translation>ancora %1 lanci</translation>
    </message>
    <message>
        <source>Rolled %1</source>
        <translation>Usciti: %1</translation>
    </message>
    <message>
        <source>Roll, %1</source>
        <translation>Lancia, %1</translation>
    </message>
    <message>
        <source>card full</source>
        <translation>scheda piena</translation>
    </message>
    <message>
        <source>Die %1, %2, held</source>
        <translation>Dado %1, %2, tenuto</translation>
    </message>
    <message>
        <source>Die %1, %2, on the table</source>
        <translation>Dado %1, %2, sul tavolo</translation>
    </message>
    <message>
        <source>%1, open, %2 with these dice</source>
        <translation>%1, disponibile, %2 con questi dadi</translation>
    </message>
    <message>
        <source>%1, open</source>
        <translation>%1, disponibile</translation>
    </message>
    <message>
        <source>%1, none</source>
        <translation>%1, niente</translation>
    </message>
    <message>
        <source>Quibbix!! Five of a kind scored</source>
        <translation>Quibbix!! Cinque uguali segnati</translation>
    </message>
    <message>
        <source>The card is full</source>
        <translation>La scheda è piena</translation>
    </message>
    <message>
        <source>No rolls left</source>
        <translation>Nessun lancio rimasto</translation>
    </message>
    <message>
        <source>New game, the card is clear</source>
        <translation>Nuova partita, la scheda è vuota</translation>
    </message>
    <message>
        <source>Undone: %1 open again</source>
        <translation>Annullato: %1 di nuovo disponibile</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Niente da annullare</translation>
    </message>
    <message>
        <source>Best play from here: %1 expected</source>
        <translation>Gioco migliore da qui: %1 attesi</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancia</translation>
    </message>
    <message>
        <source>Hold no die, roll all five</source>
        <translation>Non tenere nessun dado, lancia tutti e cinque</translation>
    </message>
    <message>
        <source>Hold %1: dice %2</source>
        <translation>Tieni %1: dadi %2</translation>
    </message>
    <message>
        <source>Score %1 for %2</source>
        <translation>Segna %2 in %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quibbix: cannot open the display</source>
        <translation>quibbix: impossibile aprire il display</translation>
    </message>
    <message>
        <source>quibbix: cannot open the display %1</source>
        <translation>quibbix: impossibile aprire il display %1</translation>
    </message>
</context>
</TS>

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
    <name>Records</name>
    <message>
        <source>No game finished yet.</source>
        <translation>Nessuna partita ancora finita.</translation>
    </message>
    <message>
        <source>Totals of %1 games in order of play: %2 at first, %3 lately; the lowest %4, the highest %5.</source>
        <translation>Totali di %1 partite in ordine di gioco: %2 all’inizio, %3 di recente; il più basso %4, il più alto %5.</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Totali nel tempo</translation>
    </message>
    <message>
        <source>the file was not a record of this game</source>
        <translation>il file non era un registro di questo gioco</translation>
    </message>
    <message>
        <source>the file was damaged</source>
        <translation>il file era danneggiato</translation>
    </message>
    <message>
        <source>the file belonged to another program</source>
        <translation>il file apparteneva a un altro programma</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>il file non si poteva leggere</translation>
    </message>
    <message>
        <source>a folder stood in the file&apos;s place</source>
        <translation>al posto del file c’era una cartella</translation>
    </message>
    <message>
        <source>the file was written by a newer version of the game</source>
        <translation>il file è stato scritto da una versione più recente del gioco</translation>
    </message>
    <message>
        <source>the disk or the folder takes no writes</source>
        <translation>il disco o la cartella non accetta scritture</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>a bad file could not be moved aside</source>
        <translation>non è stato possibile mettere da parte un file danneggiato</translation>
    </message>
    <message>
        <source>the folder for the record could not be made</source>
        <translation>non è stato possibile creare la cartella del registro</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>il sistema l’ha rifiutato</translation>
    </message>
    <message>
        <source>Best scores and statistics</source>
        <translation>Migliori punteggi e statistiche</translation>
    </message>
    <message>
        <source>No game has been finished yet. A game is kept here once its card is full.</source>
        <translation>Nessuna partita ancora finita. Una partita viene conservata qui appena la sua scheda è piena.</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Migliori punteggi</translation>
    </message>
    <message>
        <source>The ten highest totals, highest first, with the latest game marked</source>
        <translation>I dieci totali più alti, dal più alto, con l’ultima partita segnata</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Finita</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Segni</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Partite finite</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>With the bonus</source>
        <translation>Con il bonus</translation>
    </message>
    <message>
        <source>With a five of a kind</source>
        <translation>Con cinque uguali</translation>
    </message>
    <message>
        <source>latest game</source>
        <translation>ultima partita</translation>
    </message>
    <message>
        <source>undo used</source>
        <translation>annullamento usato</translation>
    </message>
    <message>
        <source>hint shown</source>
        <translation>suggerimento mostrato</translation>
    </message>
    <message>
        <source>%1 games (%2%)</source>
        <translation>%1 partite (%2%)</translation>
    </message>
    <message>
        <source>The record could not be used as it was (%1); it is kept as %2 and a new record has begun.</source>
        <translation>Il registro non era utilizzabile così com’era (%1); è conservato come %2 ed è iniziato un nuovo registro.</translation>
    </message>
    <message>
        <source>The last game could not be saved: %1.</source>
        <translation>Non è stato possibile salvare l’ultima partita: %1.</translation>
    </message>
    <message>
        <source>The record cannot be read: %1.</source>
        <translation>Il registro non si può leggere: %1.</translation>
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
        <source>Total %1, your best</source>
        <translation>Totale %1, il tuo miglior punteggio</translation>
    </message>
    <message>
        <source>Total %1, your second best</source>
        <translation>Totale %1, il tuo secondo miglior punteggio</translation>
    </message>
    <message>
        <source>Total %1, your third best</source>
        <translation>Totale %1, il tuo terzo miglior punteggio</translation>
    </message>
    <message>
        <source>Total %1, place %2 of your games</source>
        <translation>Totale %1, posizione %2 tra le tue partite</translation>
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

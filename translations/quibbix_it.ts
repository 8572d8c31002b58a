<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>No folder for records was found: set HOME.</source>
        <translation>Non è stata trovata una cartella per il registro: imposta HOME.</translation>
    </message>
    <message>
        <source>Your finished games are kept in %1</source>
        <translation>Le tue partite finite sono conservate in %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence; its font, Lato, under the SIL Open Font License 1.1.</source>
        <translation>Software libero con licenza MIT; il suo carattere, Lato, con la SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>About Quibbix</source>
        <translation>Informazioni su Quibbix</translation>
    </message>
    <message>
        <source>A dice game for one to six players.</source>
        <translation>Un gioco di dadi da uno a sei giocatori.</translation>
    </message>
</context>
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
    <message>
        <source>Play a game of these players, in the order of their turns: one to six names and computer opponents, comma-separated, e.g. &quot;Ann,Ben,computer:strong&quot;. The levels, weakest first: %1.</source>
        <translation>Gioca una partita con questi giocatori, nell’ordine dei loro turni: da uno a sei nomi e avversari guidati dal computer, separati da virgole, ad es. «Ann,Ben,computer:strong». I livelli, dal più debole al più forte: %1.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>ELENCO</translation>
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
    <message>
        <source>place %1 · %2</source>
        <translation>%1º posto · %2</translation>
    </message>
</context>
<context>
    <name>Box</name>
    <message>
        <source>Ones</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sei</translation>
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
    <name>HowToPlay</name>
    <message>
        <source>The sum of the ones</source>
        <translation>La somma degli uno</translation>
    </message>
    <message>
        <source>The sum of the twos</source>
        <translation>La somma dei due</translation>
    </message>
    <message>
        <source>The sum of the threes</source>
        <translation>La somma dei tre</translation>
    </message>
    <message>
        <source>The sum of the fours</source>
        <translation>La somma dei quattro</translation>
    </message>
    <message>
        <source>The sum of the fives</source>
        <translation>La somma dei cinque</translation>
    </message>
    <message>
        <source>The sum of the sixes</source>
        <translation>La somma dei sei</translation>
    </message>
    <message>
        <source>Three dice alike: the sum of all five</source>
        <translation>Tre dadi uguali: la somma di tutti e cinque</translation>
    </message>
    <message>
        <source>Four dice alike: the sum of all five</source>
        <translation>Quattro dadi uguali: la somma di tutti e cinque</translation>
    </message>
    <message>
        <source>Three dice alike and the other two alike: 25</source>
        <translation>Tre dadi uguali e gli altri due uguali fra loro: 25</translation>
    </message>
    <message>
        <source>The sum of all five dice</source>
        <translation>La somma di tutti e cinque i dadi</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Casella</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Esempio</translation>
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
        <translation>Lancia</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>Da 1 a 5</translation>
    </message>
    <message>
        <source>Hold a die, or put it back on the table</source>
        <translation>Tenere un dado o rimetterlo sul tavolo</translation>
    </message>
    <message>
        <source>Tab, arrow keys</source>
        <translation>Tab, tasti freccia</translation>
    </message>
    <message>
        <source>Move the focus</source>
        <translation>Spostare il focus</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Invio, Spazio</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last score while no roll has followed it</source>
        <translation>Annullare l’ultimo punteggio segnato, finché non si lancia di nuovo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Tasto Menu, Maiusc+F10</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Il menu</translation>
    </message>
    <message>
        <source>Y, N, Enter, Escape</source>
        <translation>S, N, Invio, Esc</translation>
    </message>
    <message>
        <source>Answer a question</source>
        <translation>Rispondere a una domanda</translation>
    </message>
    <message>
        <source>Rolling and holding</source>
        <translation>Lanciare e tenere</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Segnare i punti</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>When the boxes Ones to Sixes add up to more than 62, they earn a bonus of %1.</source>
        <translation>Se la somma delle caselle da Uno a Sei supera 62, si ottiene un bonus di %1.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Click Roll, a die or a box to play. Drag the felt to move the window. Right-click the felt for the menu.</source>
        <translation>Fai clic su Lancia, su un dado o su una casella per giocare. Trascina il panno per spostare la finestra. Un clic destro sul panno apre il menu.</translation>
    </message>
    <message>
        <source>How to play Quibbix</source>
        <translation>Come si gioca a Quibbix</translation>
    </message>
    <message>
        <source>Four consecutive numbers: 30</source>
        <translation>Quattro numeri consecutivi: 30</translation>
    </message>
    <message>
        <source>Five consecutive numbers: 40</source>
        <translation>Cinque numeri consecutivi: 40</translation>
    </message>
    <message>
        <source>Five of a kind scores itself as it is rolled and ends the turn: 50 the first time, 100 every later time. A click on the open box scores a zero there.</source>
        <translation>Cinque uguali si segnano da soli appena escono e chiudono il turno: 50 la prima volta, 100 ogni volta successiva. Un clic sulla casella ancora disponibile vi segna uno zero.</translation>
    </message>
    <message>
        <source>Act on the focused control, as a click does</source>
        <translation>Azionare il controllo con il focus, come fa un clic</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hint: best play&apos;s next move and its expected final score</source>
        <translation>Suggerimento: la prossima mossa del gioco ottimale e il punteggio finale atteso</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Best scores and statistics</source>
        <translation>Migliori punteggi e statistiche</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Revisione della partita</translation>
    </message>
    <message>
        <source>Each turn you may roll the dice up to three times. The Roll button throws every die that is not held. Click a die to hold it in the holder row at the bottom: it stays out of the next roll. Click it again to put it back on the table.</source>
        <translation>A ogni turno puoi lanciare i dadi fino a tre volte. Il pulsante Lancia getta ogni dado che non è tenuto. Fai clic su un dado per tenerlo: va nella fila di riserva in basso e resta fuori dal lancio successivo. Un altro clic lo rimette sul tavolo.</translation>
    </message>
    <message>
        <source>Click an open box to enter the dice&apos;s points there; that ends the turn. Each box is filled once in a game; only a five of a kind adds to its box again. If the dice would score nothing in the box you click, the game asks before it enters a zero there.</source>
        <translation>Fai clic su una casella disponibile per segnarvi i punti dei dadi; così il turno finisce. Ogni casella si riempie una sola volta per partita; solo i cinque uguali tornano ad aggiungere punti alla loro casella. Se nella casella scelta i dadi non valgono nulla, il gioco chiede conferma prima di segnarvi uno zero.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>With several players: the next player&apos;s card</source>
        <translation>In più giocatori: la scheda del giocatore seguente</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>With several players: the standings</source>
        <translation>In più giocatori: la graduatoria</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>New game with players</source>
        <translation>Nuova partita con giocatori</translation>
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
        <source>&amp;Review game</source>
        <translation>&amp;Revisione della partita</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>New game with &amp;players…</source>
        <translation>Nuova partita con &amp;giocatori…</translation>
    </message>
    <message>
        <source>&amp;Standings</source>
        <translation>Gra&amp;duatoria</translation>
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
    <name>Players</name>
    <message>
        <source>no player is given</source>
        <translation>nessun giocatore indicato</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>un giocatore non ha nome</translation>
    </message>
    <message>
        <source>at most %1 players play one game</source>
        <translation>una partita ha al massimo %1 giocatori</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a computer level (%2)</source>
        <translation>«%1» non è un livello del computer (%2)</translation>
    </message>
    <message>
        <source>that is not a computer level (%1)</source>
        <translation>questo non è un livello del computer (%1)</translation>
    </message>
    <message>
        <source>a name must be UTF-8 text without control characters</source>
        <translation>un nome deve essere testo UTF-8 senza caratteri di controllo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than %2 characters</source>
        <translation>«%1» supera i %2 caratteri</translation>
    </message>
    <message>
        <source>two players are named &apos;%1&apos;</source>
        <translation>due giocatori si chiamano «%1»</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Giocatore 1</translation>
    </message>
    <message>
        <source>New game with players</source>
        <translation>Nuova partita con giocatori</translation>
    </message>
    <message>
        <source>No one</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Persona</translation>
    </message>
    <message>
        <source>Computer, %1</source>
        <translation>Computer, %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nome del giocatore %1</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>The computer plays</source>
        <translation>Velocità del computer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>a name cannot hold a comma</source>
        <translation>un nome non può contenere virgole</translation>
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
    <name>RecordAndAdvice</name>
    <message>
        <source>The best scores, hints and review are missing from this installation: %1</source>
        <translation>In questa installazione mancano i migliori punteggi, i suggerimenti e la revisione della partita: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>No game finished yet.</source>
        <translation>Nessuna partita ancora finita.</translation>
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
        <translation>non è stato possibile leggere il file</translation>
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
        <translation>I dieci totali più alti, in ordine decrescente, con l’ultima partita evidenziata</translation>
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
        <translation>Data</translation>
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
        <source>The record could not be used as it was (%1); it is kept as %2 and a new record has begun.</source>
        <translation>Il registro non era utilizzabile così com’era (%1); è conservato come %2 ed è iniziato un nuovo registro.</translation>
    </message>
    <message>
        <source>The last game could not be saved: %1.</source>
        <translation>Non è stato possibile salvare l’ultima partita: %1.</translation>
    </message>
    <message>
        <source>The record cannot be read: %1.</source>
        <translation>Non è possibile leggere il registro: %1.</translation>
    </message>
    <message>
        <source>the disk or the folder is read-only</source>
        <translation>il disco o la cartella è in sola lettura</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Totale più alto</translation>
    </message>
    <message numerus="yes">
        <source>Totals of %n game(s) in order of play: on average %1 at first, %2 lately; the lowest %3, the highest %4.</source>
        <translation>
            <numerusform>Totali in ordine di gioco su %n partita: in media %1 all’inizio, %2 di recente; il più basso %3, il più alto %4.</numerusform>
            <numerusform>Totali in ordine di gioco su %n partite: in media %1 all’inizio, %2 di recente; il più basso %3, il più alto %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) (%1%)</source>
        <translation>
            <numerusform>%n partita (%1%)</numerusform>
            <numerusform>%n partite (%1%)</numerusform>
        </translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Giocatore:</translation>
    </message>
    <message>
        <source>Games played alone</source>
        <translation>Partite giocate da solo</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Expected final score by turn</source>
        <translation>Punteggio finale atteso turno per turno</translation>
    </message>
    <message>
        <source>Turns played: %1. Expected final score now: %2. Best play from the start: %3.</source>
        <extracomment>%1 the turns played, %2 the expected final score after the last of them, %3 best play&apos;s</extracomment>
        <translation>Turni giocati: %1. Punteggio finale atteso ora: %2. Gioco ottimale dall’inizio: %3.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Roll all dice again</source>
        <translation>Rilancia tutti i dadi</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 a box&apos;s name, %2 its points</extracomment>
        <translation>%1 da %2</translation>
    </message>
    <message>
        <source>Five of a kind scored itself</source>
        <translation>Cinque uguali, segnati da soli</translation>
    </message>
    <message>
        <source>No choice</source>
        <translation>Nessuna scelta</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Revisione della partita</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Decisioni</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dadi</translation>
    </message>
    <message>
        <source>Rolls left</source>
        <translation>Lanci rimasti</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Scelta fatta</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Scelta ottimale</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Punti persi</translation>
    </message>
    <message>
        <source>Working out the review…</source>
        <translation>Calcolo della revisione in corso…</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Questa partita</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Gioco ottimale</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Tieni %1</translation>
    </message>
    <message>
        <source>Points lost against best play: %1. Expected final score: %2. Best play from the start: %3.</source>
        <translation>Punti persi rispetto al gioco ottimale: %1. Punteggio finale atteso: %2. Gioco ottimale dall’inizio: %3.</translation>
    </message>
    <message>
        <source>No decision taken yet. Best play from the start: %1.</source>
        <translation>Ancora nessuna decisione presa. Gioco ottimale dall’inizio: %1.</translation>
    </message>
    <message>
        <source>Best play could not be worked out, so the game cannot be reviewed.</source>
        <translation>Non è stato possibile calcolare il gioco ottimale: la revisione della partita non è disponibile.</translation>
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
        <translation>Annullato: casella %1 di nuovo disponibile</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Niente da annullare</translation>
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
    <message>
        <source>Best play from here: %1 expected</source>
        <translation>Gioco ottimale da qui: %1 attesi</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancia</translation>
    </message>
    <message>
        <source>Hold no die, roll all five</source>
        <translation>Non tenere nessun dado, lancia tutti e cinque</translation>
    </message>
    <message numerus="yes">
        <source>Hold %1: die(s) %2</source>
        <translation>
            <numerusform>Tieni %1: dado %2</numerusform>
            <numerusform>Tieni %1: dadi %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n roll(s) left</source>
        <translation>
            <numerusform>ancora %n lancio</numerusform>
            <numerusform>ancora %n lanci</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1 for %n</source>
        <translation>
            <numerusform>Segna %n punto nella casella %1</numerusform>
            <numerusform>Segna %n punti nella casella %1</numerusform>
        </translation>
    </message>
    <message>
        <source>beginner</source>
        <translation>novizio</translation>
    </message>
    <message>
        <source>casual</source>
        <translation>amatore</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>perfect</source>
        <translation>perfetto</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Computer %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The last entry is taken back</source>
        <translation>L’ultimo punteggio segnato è stato annullato</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>Tocca a %1</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>di turno</translation>
    </message>
    <message>
        <source>card shown</source>
        <translation>scheda mostrata</translation>
    </message>
    <message>
        <source>%1 wins with %2</source>
        <translation>%1 vince con %2</translation>
    </message>
    <message>
        <source>%1 share first place with %2</source>
        <translation>%1 sono primi a pari merito con %2</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <translation>Posizione %1: %2, %3</translation>
    </message>
    <message>
        <source>%1: total %2, the best of their games</source>
        <translation>%1: totale %2, il suo miglior punteggio</translation>
    </message>
    <message>
        <source>%1: total %2, the second best of their games</source>
        <translation>%1: totale %2, il suo secondo miglior punteggio</translation>
    </message>
    <message>
        <source>%1: total %2, the third best of their games</source>
        <translation>%1: totale %2, il suo terzo miglior punteggio</translation>
    </message>
    <message>
        <source>%1: total %2, place %3 of their games</source>
        <translation>%1: totale %2, posizione %3 tra le sue partite</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>Standings</source>
        <translation>Graduatoria</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Fives of a kind</source>
        <translation>Cinque uguali</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>La partita continua</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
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
        <translation>quibbix: impossibile aprire il display</translation>
    </message>
    <message>
        <source>quibbix: cannot open the display %1</source>
        <translation>quibbix: impossibile aprire il display %1</translation>
    </message>
</context>
</TS>

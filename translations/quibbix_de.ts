<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>No folder for records was found: set HOME.</source>
        <translation>Kein Ordner für die Ergebnisse gefunden: Setzen Sie HOME.</translation>
    </message>
    <message>
        <source>Your finished games are kept in %1</source>
        <translation>Ihre beendeten Spiele werden hier gespeichert: %1</translation>
    </message>
    <message>
        <source>A dice game for one player.</source>
        <translation>Ein Würfelspiel für eine Person.</translation>
    </message>
    <message>
        <source>Free software under the MIT licence; its font, Lato, under the SIL Open Font License 1.1.</source>
        <translation>Freie Software unter der MIT-Lizenz; ihre Schrift, Lato, unter der SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>About Quibbix</source>
        <translation>Über Quibbix</translation>
    </message>
</context>
<context>
    <name>Arguments</name>
    <message>
        <source>A dice game: five dice, up to three rolls a turn and thirteen score boxes,
played with the mouse or the keyboard in one window shaped like its board.</source>
        <translation>Ein Würfelspiel: fünf Würfel, bis zu drei Würfe pro Zug und dreizehn Felder auf
dem Block, gespielt mit der Maus oder der Tastatur in einem Fenster in der Form
seines Spielbretts.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>quibbix: %1 (see quibbix --help)</source>
        <translation>quibbix: %1 (siehe quibbix --help)</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Reset</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No news yet</source>
        <translation>Noch nichts Neues</translation>
    </message>
    <message>
        <source>Score column divider</source>
        <translation>Trennlinie der Punktespalte</translation>
    </message>
</context>
<context>
    <name>Box</name>
    <message>
        <source>Ones</source>
        <translation>Einser</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Zweier</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Dreier</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vierer</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Fünfer</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sechser</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Small straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Large straight</source>
        <translation>Große Straße</translation>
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
        <translation>Gesamt</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>1&apos;s</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2&apos;s</source>
        <translation>2er</translation>
    </message>
    <message>
        <source>3&apos;s</source>
        <translation>3er</translation>
    </message>
    <message>
        <source>4&apos;s</source>
        <translation>4er</translation>
    </message>
    <message>
        <source>5&apos;s</source>
        <translation>5er</translation>
    </message>
    <message>
        <source>6&apos;s</source>
        <translation>6er</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Dreierpasch</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Viererpasch</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Kleine Straße</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Große Straße</translation>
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
        <translation>Gesamt:</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>The sum of the ones</source>
        <translation>Die Summe der Einsen</translation>
    </message>
    <message>
        <source>The sum of the twos</source>
        <translation>Die Summe der Zweien</translation>
    </message>
    <message>
        <source>The sum of the threes</source>
        <translation>Die Summe der Dreien</translation>
    </message>
    <message>
        <source>The sum of the fours</source>
        <translation>Die Summe der Vieren</translation>
    </message>
    <message>
        <source>The sum of the fives</source>
        <translation>Die Summe der Fünfen</translation>
    </message>
    <message>
        <source>The sum of the sixes</source>
        <translation>Die Summe der Sechsen</translation>
    </message>
    <message>
        <source>Three dice alike: the sum of all five</source>
        <translation>Drei gleiche Würfel: die Summe aller fünf</translation>
    </message>
    <message>
        <source>Four dice alike: the sum of all five</source>
        <translation>Vier gleiche Würfel: die Summe aller fünf</translation>
    </message>
    <message>
        <source>Three dice alike and the other two alike: 25</source>
        <translation>Drei gleiche Würfel und die anderen zwei gleich: 25</translation>
    </message>
    <message>
        <source>Four faces in a row: 30</source>
        <translation>Vier Augenzahlen in Folge: 30</translation>
    </message>
    <message>
        <source>Five faces in a row: 40</source>
        <translation>Fünf Augenzahlen in Folge: 40</translation>
    </message>
    <message>
        <source>The sum of all five dice</source>
        <translation>Die Summe aller fünf Würfel</translation>
    </message>
    <message>
        <source>Five dice alike score themselves: 50 the first time, 100 every later time</source>
        <translation>Fünf gleiche Würfel zählen von selbst: 50 beim ersten Mal, 100 bei jedem weiteren Mal</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Zählt</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>%1 scores %2</source>
        <translation>%1 zählt %2</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 bis 5</translation>
    </message>
    <message>
        <source>Hold a die, or put it back on the table</source>
        <translation>Einen Würfel halten oder zurück auf den Tisch legen</translation>
    </message>
    <message>
        <source>Tab, arrow keys</source>
        <translation>Tab, Pfeiltasten</translation>
    </message>
    <message>
        <source>Move the focus</source>
        <translation>Den Fokus bewegen</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Eingabe, Leertaste</translation>
    </message>
    <message>
        <source>The focused control, as a click on it</source>
        <translation>Das fokussierte Element, wie ein Klick darauf</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Undo the last score while no roll has followed it</source>
        <translation>Den letzten Eintrag zurücknehmen, solange kein Wurf folgte</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Menütaste, Umschalt+F10</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Das Menü</translation>
    </message>
    <message>
        <source>Y, N, Enter, Escape</source>
        <translation>J, N, Eingabe, Esc</translation>
    </message>
    <message>
        <source>Answer a question</source>
        <translation>Eine Frage beantworten</translation>
    </message>
    <message>
        <source>Rolling and holding</source>
        <translation>Würfeln und halten</translation>
    </message>
    <message>
        <source>Each turn you may roll the dice up to three times. Roll rolls every die that is not held. Click a die to hold it in the row at the bottom: it stays out of the next roll. Click it again to put it back on the table.</source>
        <translation>In jeder Runde dürfen Sie bis zu dreimal würfeln. Würfeln wirft jeden Würfel, der nicht gehalten ist. Klicken Sie auf einen Würfel, um ihn in der unteren Reihe zu halten: Er bleibt beim nächsten Wurf liegen. Ein weiterer Klick legt ihn zurück auf den Tisch.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Click an open box to enter the dice&apos;s points there; that ends the turn. Each box takes one score in a game. A box that would score nothing asks first.</source>
        <translation>Klicken Sie auf ein offenes Feld, um die Punkte der Würfel dort einzutragen; das beendet die Runde. Jedes Feld nimmt einen Eintrag pro Spiel. Ein Feld, das nichts zählen würde, fragt vorher nach.</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>When the boxes Ones to Sixes add up to more than 62, they earn a bonus of %1.</source>
        <translation>Wenn die Felder Einser bis Sechser zusammen mehr als 62 ergeben, bringen sie einen Bonus von %1.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Click Roll, a die or a box to play. Drag the felt to move the window. Right-click the felt for the menu.</source>
        <translation>Klicken Sie auf Würfeln, einen Würfel oder ein Feld, um zu spielen. Ziehen Sie am Filz, um das Fenster zu bewegen. Ein Rechtsklick auf den Filz öffnet das Menü.</translation>
    </message>
    <message>
        <source>How to play Quibbix</source>
        <translation>So spielt man Quibbix</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Best scores and statistics</source>
        <translation>&amp;Bestenliste und Statistik</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About Quibbix</source>
        <translation>Ü&amp;ber Quibbix</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Review game</source>
        <translation>Spiel&amp;analyse</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Tipp</translation>
    </message>
</context>
<context>
    <name>Painted</name>
    <message>
        <source>ROLL</source>
        <translation>WÜRFELN</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>HALTEN</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>WERTEN</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe einschließlich der Qt-eigenen Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformation an.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Score ZERO points here?</source>
        <translation>Hier NULL Punkte eintragen?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the game?</source>
        <translation>Möchten Sie wirklich ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Möchten Sie das Spiel wirklich beenden?</translation>
    </message>
</context>
<context>
    <name>RecordAndAdvice</name>
    <message>
        <source>The best scores, hints and review are missing from this installation: %1</source>
        <translation>In dieser Installation fehlen Bestenliste, Tipps und Spielanalyse: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>No game finished yet.</source>
        <translation>Noch kein Spiel beendet.</translation>
    </message>
    <message>
        <source>Totals of %1 games in order of play: %2 at first, %3 lately; the lowest %4, the highest %5.</source>
        <translation>Ergebnisse von %1 Spielen in der Reihenfolge des Spiels: anfangs %2, zuletzt %3; das niedrigste %4, das höchste %5.</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Ergebnisse im Lauf der Zeit</translation>
    </message>
    <message>
        <source>the file was not a record of this game</source>
        <translation>die Datei war keine Aufzeichnung dieses Spiels</translation>
    </message>
    <message>
        <source>the file was damaged</source>
        <translation>die Datei war beschädigt</translation>
    </message>
    <message>
        <source>the file belonged to another program</source>
        <translation>die Datei gehörte zu einem anderen Programm</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>a folder stood in the file&apos;s place</source>
        <translation>an der Stelle der Datei stand ein Ordner</translation>
    </message>
    <message>
        <source>the file was written by a newer version of the game</source>
        <translation>die Datei wurde von einer neueren Version des Spiels geschrieben</translation>
    </message>
    <message>
        <source>the disk or the folder takes no writes</source>
        <translation>der Datenträger oder der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>a bad file could not be moved aside</source>
        <translation>eine beschädigte Datei konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>the folder for the record could not be made</source>
        <translation>der Ordner für die Aufzeichnung konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>das System hat es abgelehnt</translation>
    </message>
    <message>
        <source>Best scores and statistics</source>
        <translation>Bestenliste und Statistik</translation>
    </message>
    <message>
        <source>No game has been finished yet. A game is kept here once its card is full.</source>
        <translation>Noch kein Spiel beendet. Ein Spiel wird hier festgehalten, sobald sein Block voll ist.</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>The ten highest totals, highest first, with the latest game marked</source>
        <translation>Die zehn höchsten Ergebnisse, das höchste zuerst, das letzte Spiel markiert</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Vermerke</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Beendete Spiele</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestes</translation>
    </message>
    <message>
        <source>With the bonus</source>
        <translation>Mit Bonus</translation>
    </message>
    <message>
        <source>With a five of a kind</source>
        <translation>Mit Fünf Gleichen</translation>
    </message>
    <message>
        <source>latest game</source>
        <translation>letztes Spiel</translation>
    </message>
    <message>
        <source>undo used</source>
        <translation>Rücknahme genutzt</translation>
    </message>
    <message>
        <source>hint shown</source>
        <translation>Tipp angezeigt</translation>
    </message>
    <message>
        <source>%1 games (%2%)</source>
        <translation>%1 Spiele (%2&#xa0;%)</translation>
    </message>
    <message>
        <source>The record could not be used as it was (%1); it is kept as %2 and a new record has begun.</source>
        <translation>Die Aufzeichnung war so nicht zu gebrauchen (%1); sie ist als %2 aufbewahrt, und eine neue Aufzeichnung hat begonnen.</translation>
    </message>
    <message>
        <source>The last game could not be saved: %1.</source>
        <translation>Das letzte Spiel konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The record cannot be read: %1.</source>
        <translation>Die Aufzeichnung kann nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Expected final score by turn</source>
        <translation>Erwartete Endpunktzahl nach Zügen</translation>
    </message>
    <message>
        <source>Turns played: %1. Expected final score now: %2. Best play from the start: %3.</source>
        <extracomment>%1 the turns played, %2 the expected final score after the last of them, %3 best play&apos;s</extracomment>
        <translation>Gespielte Züge: %1. Jetzt erwartete Endpunktzahl: %2. Bestes Spiel vom Anfang an: %3.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>Roll all dice again</source>
        <translation>Alle Würfel neu würfeln</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>%1 halten</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 a box&apos;s name, %2 its points</extracomment>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>Five of a kind scored itself</source>
        <translation>Fünf Gleiche zählten von selbst</translation>
    </message>
    <message>
        <source>No choice</source>
        <translation>Keine Wahl</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Analyse des Spiels</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Rolls left</source>
        <translation>Würfe übrig</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Gewählt</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Beste Wahl</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Verlorene Punkte</translation>
    </message>
    <message>
        <source>Working out the review…</source>
        <translation>Die Analyse wird berechnet…</translation>
    </message>
    <message>
        <source>Points lost against best play: %1. Expected final score: %2. Best play from the start expects %3.</source>
        <translation>Verlorene Punkte gegenüber bestem Spiel: %1. Erwartete Endpunktzahl: %2. Bestes Spiel erwartet vom Anfang an %3.</translation>
    </message>
    <message>
        <source>No decision taken yet. Best play from the start expects %1.</source>
        <translation>Noch keine Entscheidung getroffen. Bestes Spiel erwartet vom Anfang an %1.</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Bestes Spiel</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>one</source>
        <translation>eins</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>no rolls left</source>
        <translation>kein Wurf mehr</translation>
    </message>
    <message>
        <source>1 roll left</source>
        <translation>noch 1 Wurf</translation>
    </message>
    <message>
        <source>%1 rolls left</source>
        <translation>noch %1 Würfe</translation>
    </message>
    <message>
        <source>Rolled %1</source>
        <translation>Gewürfelt: %1</translation>
    </message>
    <message>
        <source>Roll, %1</source>
        <translation>Würfeln, %1</translation>
    </message>
    <message>
        <source>card full</source>
        <translation>Block voll</translation>
    </message>
    <message>
        <source>Die %1, %2, held</source>
        <translation>Würfel %1, %2, gehalten</translation>
    </message>
    <message>
        <source>Die %1, %2, on the table</source>
        <translation>Würfel %1, %2, auf dem Tisch</translation>
    </message>
    <message>
        <source>%1, open, %2 with these dice</source>
        <translation>%1, offen, %2 mit diesen Würfeln</translation>
    </message>
    <message>
        <source>%1, open</source>
        <translation>%1, offen</translation>
    </message>
    <message>
        <source>%1, none</source>
        <translation>%1, nichts</translation>
    </message>
    <message>
        <source>Quibbix!! Five of a kind scored</source>
        <translation>Quibbix!! Fünf Gleiche gewertet</translation>
    </message>
    <message>
        <source>The card is full</source>
        <translation>Der Block ist voll</translation>
    </message>
    <message>
        <source>No rolls left</source>
        <translation>Kein Wurf mehr</translation>
    </message>
    <message>
        <source>New game, the card is clear</source>
        <translation>Neues Spiel, der Block ist leer</translation>
    </message>
    <message>
        <source>Undone: %1 open again</source>
        <translation>Zurückgenommen: %1 wieder offen</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts zurückzunehmen</translation>
    </message>
    <message>
        <source>Total %1, your best</source>
        <translation>Gesamt %1, Ihr bestes Spiel</translation>
    </message>
    <message>
        <source>Total %1, your second best</source>
        <translation>Gesamt %1, Ihr zweitbestes Spiel</translation>
    </message>
    <message>
        <source>Total %1, your third best</source>
        <translation>Gesamt %1, Ihr drittbestes Spiel</translation>
    </message>
    <message>
        <source>Total %1, place %2 of your games</source>
        <translation>Gesamt %1, Platz %2 Ihrer Spiele</translation>
    </message>
    <message>
        <source>Best play from here: %1 expected</source>
        <translation>Bestes Spiel von hier: %1 erwartet</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Hold no die, roll all five</source>
        <translation>Keinen Würfel halten, alle fünf würfeln</translation>
    </message>
    <message>
        <source>Hold %1: dice %2</source>
        <translation>%1 halten: Würfel %2</translation>
    </message>
    <message>
        <source>Score %1 for %2</source>
        <translation>%2 Punkte in %1 eintragen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quibbix: cannot open the display</source>
        <translation>quibbix: die Anzeige kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>quibbix: cannot open the display %1</source>
        <translation>quibbix: die Anzeige %1 kann nicht geöffnet werden</translation>
    </message>
</context>
</TS>

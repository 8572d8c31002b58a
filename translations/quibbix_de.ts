<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>No folder for records was found: set HOME.</source>
        <translation>Kein Ordner für die Aufzeichnung gefunden: Bitte setzen Sie HOME.</translation>
    </message>
    <message>
        <source>Your finished games are kept in %1</source>
        <translation>Ihre beendeten Spiele werden hier aufbewahrt: %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence; its font, Lato, under the SIL Open Font License 1.1.</source>
        <translation>Freie Software unter der MIT-Lizenz; die Schrift Lato steht unter der SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>About Quibbix</source>
        <translation>Über Quibbix</translation>
    </message>
    <message>
        <source>A dice game for one to six players.</source>
        <translation>Ein Würfelspiel für einen bis sechs Spieler.</translation>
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
    <message>
        <source>Play a game of these players, in the order of their turns: one to six names and computer opponents, comma-separated, e.g. &quot;Ann,Ben,computer:strong&quot;. The levels, weakest first: %1.</source>
        <translation>Ein Spiel mit diesen Spielern in der Reihenfolge ihrer Züge spielen: ein bis sechs Namen und Computergegner, durch Kommas getrennt, z.&#xa0;B. „Ann,Ben,computer:strong“. Die Stufen, die schwächste zuerst: %1.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LISTE</translation>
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
    <message>
        <source>place %1 · %2</source>
        <translation>Platz %1 · %2</translation>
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
        <translation>Drei gleiche und zwei andere gleiche Würfel: 25</translation>
    </message>
    <message>
        <source>The sum of all five dice</source>
        <translation>Die Summe aller fünf Würfel</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>%1 scores %2</source>
        <translation>%1 ergibt %2</translation>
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
        <translation>Eingabetaste, Leertaste</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Undo the last score while no roll has followed it</source>
        <translation>Den letzten Eintrag rückgängig machen, solange danach noch nicht gewürfelt wurde</translation>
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
        <translation>J, N, Eingabetaste, Esc</translation>
    </message>
    <message>
        <source>Answer a question</source>
        <translation>Eine Rückfrage beantworten</translation>
    </message>
    <message>
        <source>Rolling and holding</source>
        <translation>Würfeln und Halten</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punkte eintragen</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>When the boxes Ones to Sixes add up to more than 62, they earn a bonus of %1.</source>
        <translation>Ergeben die Felder Einser bis Sechser zusammen mehr als 62, bringen sie einen Bonus von %1.</translation>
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
        <translation>Klicken Sie zum Spielen auf „Würfeln“, einen Würfel oder ein Feld. Ziehen Sie am Filz, um das Fenster zu verschieben. Ein Rechtsklick auf den Filz öffnet das Menü.</translation>
    </message>
    <message>
        <source>How to play Quibbix</source>
        <translation>Spielanleitung für Quibbix</translation>
    </message>
    <message>
        <source>Four consecutive numbers: 30</source>
        <translation>Vier aufeinanderfolgende Augenzahlen: 30</translation>
    </message>
    <message>
        <source>Five consecutive numbers: 40</source>
        <translation>Fünf aufeinanderfolgende Augenzahlen: 40</translation>
    </message>
    <message>
        <source>Five of a kind scores itself as it is rolled and ends the turn: 50 the first time, 100 every later time. A click on the open box scores a zero there.</source>
        <translation>Ein Fünferpasch wird von selbst gewertet, sobald er gewürfelt ist, und beendet den Zug: 50 beim ersten Mal, 100 bei jedem weiteren Mal. Ein Klick auf das offene Feld trägt dort eine Null ein.</translation>
    </message>
    <message>
        <source>Act on the focused control, as a click does</source>
        <translation>Das Bedienelement mit dem Fokus betätigen, wie mit einem Klick</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hint: best play&apos;s next move and its expected final score</source>
        <translation>Tipp: der nächste Schritt des optimalen Spiels und seine erwartete Endpunktzahl</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Strg+H</translation>
    </message>
    <message>
        <source>Best scores and statistics</source>
        <translation>Bestenliste und Statistik</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Strg+R</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Spielanalyse</translation>
    </message>
    <message>
        <source>Each turn you may roll the dice up to three times. The Roll button throws every die that is not held. Click a die to hold it in the holder row at the bottom: it stays out of the next roll. Click it again to put it back on the table.</source>
        <translation>In jedem Zug dürfen Sie bis zu dreimal würfeln. Der Knopf „Würfeln“ wirft jeden Würfel, der nicht gehalten wird. Klicken Sie auf einen Würfel, um ihn zu halten: Er kommt in die Ablage unten und wird beim nächsten Wurf nicht mitgeworfen. Ein weiterer Klick legt ihn zurück auf den Tisch.</translation>
    </message>
    <message>
        <source>Click an open box to enter the dice&apos;s points there; that ends the turn. Each box is filled once in a game; only a five of a kind adds to its box again. If the dice would score nothing in the box you click, the game asks before it enters a zero there.</source>
        <translation>Klicken Sie auf ein offenes Feld, um dort die Punkte der Würfel einzutragen; damit endet der Zug. Jedes Feld wird in einem Spiel nur einmal ausgefüllt; allein im Feld des Fünferpaschs kommt jeder weitere Fünferpasch hinzu. Brächten die Würfel in dem angeklickten Feld nichts ein, fragt das Spiel nach, bevor es dort eine Null einträgt.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>With several players: the next player&apos;s card</source>
        <translation>Mit mehreren Spielern: der Block des nächsten Spielers</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Strg+T</translation>
    </message>
    <message>
        <source>With several players: the standings</source>
        <translation>Mit mehreren Spielern: der Spielstand</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Strg+P</translation>
    </message>
    <message>
        <source>New game with players</source>
        <translation>Neues Spiel mit Mitspielern</translation>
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
        <translation>Über &amp;Quibbix</translation>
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
    <message>
        <source>New game with &amp;players…</source>
        <translation>Neues Spiel mit &amp;Mitspielern…</translation>
    </message>
    <message>
        <source>&amp;Standings</source>
        <translation>S&amp;pielstand</translation>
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
    <name>Players</name>
    <message>
        <source>no player is given</source>
        <translation>kein Spieler angegeben</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>ein Spieler hat keinen Namen</translation>
    </message>
    <message>
        <source>at most %1 players play one game</source>
        <translation>ein Spiel hat höchstens %1 Spieler</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a computer level (%2)</source>
        <translation>„%1“ ist keine Stufe des Computers (%2)</translation>
    </message>
    <message>
        <source>that is not a computer level (%1)</source>
        <translation>das ist keine Stufe des Computers (%1)</translation>
    </message>
    <message>
        <source>a name must be UTF-8 text without control characters</source>
        <translation>ein Name muss UTF-8-Text ohne Steuerzeichen sein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than %2 characters</source>
        <translation>„%1“ ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>two players are named &apos;%1&apos;</source>
        <translation>zwei Spieler heißen „%1“</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>New game with players</source>
        <translation>Neues Spiel mit Mitspielern</translation>
    </message>
    <message>
        <source>No one</source>
        <translation>Niemand</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Computer, %1</source>
        <translation>Computer, %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>The computer plays</source>
        <translation>Der Computer spielt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>a name cannot hold a comma</source>
        <translation>ein Name darf kein Komma enthalten</translation>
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
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>a bad file could not be moved aside</source>
        <translation>eine unbrauchbare Datei konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>the folder for the record could not be made</source>
        <translation>der Ordner für die Aufzeichnung konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>das System hat es verweigert</translation>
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
        <translation>Die zehn höchsten Ergebnisse, das höchste zuerst; das letzte Spiel ist hervorgehoben</translation>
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
        <translation>Beendet am</translation>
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
        <source>With the bonus</source>
        <translation>Mit Bonus</translation>
    </message>
    <message>
        <source>With a five of a kind</source>
        <translation>Mit Fünferpasch</translation>
    </message>
    <message>
        <source>latest game</source>
        <translation>letztes Spiel</translation>
    </message>
    <message>
        <source>undo used</source>
        <translation>Eintrag rückgängig gemacht</translation>
    </message>
    <message>
        <source>hint shown</source>
        <translation>Tipp angezeigt</translation>
    </message>
    <message>
        <source>The record could not be used as it was (%1); it is kept as %2 and a new record has begun.</source>
        <translation>Die Aufzeichnung war so nicht zu gebrauchen (%1); sie wird als %2 aufbewahrt, und eine neue Aufzeichnung hat begonnen.</translation>
    </message>
    <message>
        <source>The last game could not be saved: %1.</source>
        <translation>Das letzte Spiel konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The record cannot be read: %1.</source>
        <translation>Die Aufzeichnung kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>the disk or the folder is read-only</source>
        <translation>der Datenträger oder der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Vermerke</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Höchstes Ergebnis</translation>
    </message>
    <message numerus="yes">
        <source>Totals of %n game(s) in order of play: on average %1 at first, %2 lately; the lowest %3, the highest %4.</source>
        <translation>
            <numerusform>Ergebnisse aus %n Spiel in zeitlicher Reihenfolge: anfangs im Schnitt %1, zuletzt %2; das niedrigste %3, das höchste %4.</numerusform>
            <numerusform>Ergebnisse aus %n Spielen in zeitlicher Reihenfolge: anfangs im Schnitt %1, zuletzt %2; das niedrigste %3, das höchste %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) (%1%)</source>
        <translation>
            <numerusform>%n Spiel (%1&#xa0;%)</numerusform>
            <numerusform>%n Spiele (%1&#xa0;%)</numerusform>
        </translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Games played alone</source>
        <translation>Allein gespielte Spiele</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Expected final score by turn</source>
        <translation>Erwartete Endpunktzahl Zug für Zug</translation>
    </message>
    <message>
        <source>Turns played: %1. Expected final score now: %2. Best play from the start: %3.</source>
        <extracomment>%1 the turns played, %2 the expected final score after the last of them, %3 best play&apos;s</extracomment>
        <translation>Gespielte Züge: %1. Jetzt erwartete Endpunktzahl: %2. Optimales Spiel von Anfang an: %3.</translation>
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
        <source>%1 for %2</source>
        <extracomment>%1 a box&apos;s name, %2 its points</extracomment>
        <translation>%1 mit %2</translation>
    </message>
    <message>
        <source>Five of a kind scored itself</source>
        <translation>Fünferpasch von selbst gewertet</translation>
    </message>
    <message>
        <source>No choice</source>
        <translation>Keine Wahl</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Spielanalyse</translation>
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
        <translation>Optimale Wahl</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Verlorene Punkte</translation>
    </message>
    <message>
        <source>Working out the review…</source>
        <translation>Die Spielanalyse wird berechnet…</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Optimales Spiel</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>%1 halten</translation>
    </message>
    <message>
        <source>Points lost against best play: %1. Expected final score: %2. Best play from the start: %3.</source>
        <translation>Verlorene Punkte gegenüber dem optimalen Spiel: %1. Erwartete Endpunktzahl: %2. Optimales Spiel von Anfang an: %3.</translation>
    </message>
    <message>
        <source>No decision taken yet. Best play from the start: %1.</source>
        <translation>Noch keine Entscheidung getroffen. Optimales Spiel von Anfang an: %1.</translation>
    </message>
    <message>
        <source>Best play could not be worked out, so the game cannot be reviewed.</source>
        <translation>Das optimale Spiel konnte nicht berechnet werden, daher ist keine Spielanalyse möglich.</translation>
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
        <translation>%1, noch nichts</translation>
    </message>
    <message>
        <source>Quibbix!! Five of a kind scored</source>
        <translation>Quibbix!! Fünferpasch gewertet</translation>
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
        <translation>Rückgängig gemacht: %1 wieder offen</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Total %1, your best</source>
        <translation>Gesamt %1, Ihr bestes Ergebnis</translation>
    </message>
    <message>
        <source>Total %1, your second best</source>
        <translation>Gesamt %1, Ihr zweitbestes Ergebnis</translation>
    </message>
    <message>
        <source>Total %1, your third best</source>
        <translation>Gesamt %1, Ihr drittbestes Ergebnis</translation>
    </message>
    <message>
        <source>Total %1, place %2 of your games</source>
        <translation>Gesamt %1, Platz %2 unter Ihren Spielen</translation>
    </message>
    <message>
        <source>Best play from here: %1 expected</source>
        <translation>Optimales Spiel ab hier: %1 erwartet</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Hold no die, roll all five</source>
        <translation>Keinen Würfel halten, alle fünf würfeln</translation>
    </message>
    <message numerus="yes">
        <source>Hold %1: die(s) %2</source>
        <translation>
            <numerusform>%1 halten: Würfel %2</numerusform>
            <numerusform>%1 halten: Würfel %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n roll(s) left</source>
        <translation>
            <numerusform>noch %n Wurf</numerusform>
            <numerusform>noch %n Würfe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1 for %n</source>
        <translation>
            <numerusform>%n Punkt ins Feld %1 eintragen</numerusform>
            <numerusform>%n Punkte ins Feld %1 eintragen</numerusform>
        </translation>
    </message>
    <message>
        <source>beginner</source>
        <translation>ungeübt</translation>
    </message>
    <message>
        <source>casual</source>
        <translation>geübt</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>perfect</source>
        <translation>perfekt</translation>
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
        <translation>Der letzte Eintrag wurde rückgängig gemacht</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>%1 ist am Zug</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>am Zug</translation>
    </message>
    <message>
        <source>card shown</source>
        <translation>Block angezeigt</translation>
    </message>
    <message>
        <source>%1 wins with %2</source>
        <translation>%1 gewinnt mit %2</translation>
    </message>
    <message>
        <source>%1 share first place with %2</source>
        <translation>%1 teilen sich den ersten Platz mit %2</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <translation>Platz %1: %2, %3</translation>
    </message>
    <message>
        <source>%1: total %2, the best of their games</source>
        <translation>%1: Gesamt %2, das beste eigene Ergebnis</translation>
    </message>
    <message>
        <source>%1: total %2, the second best of their games</source>
        <translation>%1: Gesamt %2, das zweitbeste eigene Ergebnis</translation>
    </message>
    <message>
        <source>%1: total %2, the third best of their games</source>
        <translation>%1: Gesamt %2, das drittbeste eigene Ergebnis</translation>
    </message>
    <message>
        <source>%1: total %2, place %3 of their games</source>
        <translation>%1: Gesamt %2, Platz %3 unter den eigenen Spielen</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>Standings</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Fives of a kind</source>
        <translation>Fünferpasche</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>Das Spiel läuft noch</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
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

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>No folder for records was found: set HOME.</source>
        <translation>Aucun dossier n’a été trouvé pour le relevé&#xa0;: définissez HOME.</translation>
    </message>
    <message>
        <source>Your finished games are kept in %1</source>
        <translation>Vos parties terminées sont conservées dans %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence; its font, Lato, under the SIL Open Font License 1.1.</source>
        <translation>Logiciel libre sous licence MIT&#xa0;; sa police, Lato, sous la SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>About Quibbix</source>
        <translation>À propos de Quibbix</translation>
    </message>
    <message>
        <source>A dice game for one to six players.</source>
        <translation>Un jeu de dés pour un à six joueurs.</translation>
    </message>
</context>
<context>
    <name>Arguments</name>
    <message>
        <source>A dice game: five dice, up to three rolls a turn and thirteen score boxes,
played with the mouse or the keyboard in one window shaped like its board.</source>
        <translation>Un jeu de dés&#xa0;: cinq dés, jusqu’à trois lancers par tour et treize cases à
remplir, joué à la souris ou au clavier dans une fenêtre découpée selon la
forme de son plateau.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>quibbix: %1 (see quibbix --help)</source>
        <translation>quibbix&#xa0;: %1 (voir quibbix --help)</translation>
    </message>
    <message>
        <source>Play a game of these players, in the order of their turns: one to six names and computer opponents, comma-separated, e.g. &quot;Ann,Ben,computer:strong&quot;. The levels, weakest first: %1.</source>
        <translation>Jouer une partie avec ces joueurs, dans l’ordre de leurs tours, par exemple «&#xa0;Ann,Ben,computer:strong&#xa0;»&#xa0;: un à six noms et adversaires joués par l’ordinateur, séparés par des virgules. Les niveaux, du plus faible au plus fort&#xa0;: %1.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LISTE</translation>
    </message>
    <message>
        <source>--players: %1</source>
        <translation>--players&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Reset</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No news yet</source>
        <translation>Rien de nouveau pour l’instant</translation>
    </message>
    <message>
        <source>Score column divider</source>
        <translation>Séparateur de la colonne des points</translation>
    </message>
    <message>
        <source>place %1 · %2</source>
        <translation>rang %1 · %2</translation>
    </message>
</context>
<context>
    <name>Box</name>
    <message>
        <source>Ones</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>Large straight</source>
        <translation>Grande suite</translation>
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
        <translation>Prime</translation>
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
        <translation>As</translation>
    </message>
    <message>
        <source>2&apos;s</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>3&apos;s</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>4&apos;s</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>5&apos;s</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>6&apos;s</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Grande suite</translation>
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
        <translation>Prime</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total&#xa0;:</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>The sum of the ones</source>
        <translation>La somme des 1</translation>
    </message>
    <message>
        <source>The sum of the twos</source>
        <translation>La somme des 2</translation>
    </message>
    <message>
        <source>The sum of the threes</source>
        <translation>La somme des 3</translation>
    </message>
    <message>
        <source>The sum of the fours</source>
        <translation>La somme des 4</translation>
    </message>
    <message>
        <source>The sum of the fives</source>
        <translation>La somme des 5</translation>
    </message>
    <message>
        <source>The sum of the sixes</source>
        <translation>La somme des 6</translation>
    </message>
    <message>
        <source>Three dice alike: the sum of all five</source>
        <translation>Trois dés identiques&#xa0;: la somme des cinq dés</translation>
    </message>
    <message>
        <source>Four dice alike: the sum of all five</source>
        <translation>Quatre dés identiques&#xa0;: la somme des cinq dés</translation>
    </message>
    <message>
        <source>Three dice alike and the other two alike: 25</source>
        <translation>Trois dés identiques et les deux autres identiques entre eux&#xa0;: 25</translation>
    </message>
    <message>
        <source>The sum of all five dice</source>
        <translation>La somme des cinq dés</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Ce qu’elle rapporte</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>%1 scores %2</source>
        <translation>%1 rapporte %2</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 à 5</translation>
    </message>
    <message>
        <source>Hold a die, or put it back on the table</source>
        <translation>Garder un dé, ou le remettre sur la table</translation>
    </message>
    <message>
        <source>Tab, arrow keys</source>
        <translation>Tab, touches fléchées</translation>
    </message>
    <message>
        <source>Move the focus</source>
        <translation>Déplacer le focus</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Entrée, Espace</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last score while no roll has followed it</source>
        <translation>Annuler les derniers points inscrits, tant qu’aucun lancer n’a suivi</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Touche Menu, Maj+F10</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>Le menu</translation>
    </message>
    <message>
        <source>Y, N, Enter, Escape</source>
        <translation>O, N, Entrée, Échap</translation>
    </message>
    <message>
        <source>Answer a question</source>
        <translation>Répondre à une question</translation>
    </message>
    <message>
        <source>Rolling and holding</source>
        <translation>Lancer et garder</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Marquer des points</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Prime</translation>
    </message>
    <message>
        <source>When the boxes Ones to Sixes add up to more than 62, they earn a bonus of %1.</source>
        <translation>Quand les six cases du haut, de l’As au Six, totalisent plus de 62, elles rapportent une prime de %1.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Click Roll, a die or a box to play. Drag the felt to move the window. Right-click the felt for the menu.</source>
        <translation>Cliquez sur Lancer, sur un dé ou sur une case pour jouer. Faites glisser le tapis pour déplacer la fenêtre. Un clic droit sur le tapis ouvre le menu.</translation>
    </message>
    <message>
        <source>How to play Quibbix</source>
        <translation>Comment jouer à Quibbix</translation>
    </message>
    <message>
        <source>Four consecutive numbers: 30</source>
        <translation>Quatre nombres qui se suivent&#xa0;: 30</translation>
    </message>
    <message>
        <source>Five consecutive numbers: 40</source>
        <translation>Cinq nombres qui se suivent&#xa0;: 40</translation>
    </message>
    <message>
        <source>Five of a kind scores itself as it is rolled and ends the turn: 50 the first time, 100 every later time. A click on the open box scores a zero there.</source>
        <translation>Cinq dés identiques sont marqués d’office dès qu’ils sortent, et le tour s’achève&#xa0;: 50 la première fois, 100 les fois suivantes. Un clic sur la case libre y inscrit un zéro.</translation>
    </message>
    <message>
        <source>Act on the focused control, as a click does</source>
        <translation>Agir sur l’élément qui a le focus, comme le fait un clic</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hint: best play&apos;s next move and its expected final score</source>
        <translation>Conseil&#xa0;: le prochain coup du jeu optimal et son score final attendu</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Best scores and statistics</source>
        <translation>Meilleurs scores et statistiques</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Revue de la partie</translation>
    </message>
    <message>
        <source>Each turn you may roll the dice up to three times. The Roll button throws every die that is not held. Click a die to hold it in the holder row at the bottom: it stays out of the next roll. Click it again to put it back on the table.</source>
        <translation>À chaque tour, vous pouvez lancer les dés jusqu’à trois fois. Le bouton Lancer fait rouler tous les dés qui ne sont pas gardés. Cliquez sur un dé pour le garder dans la rangée de réserve, en bas&#xa0;: il reste à l’écart du prochain lancer. Cliquez de nouveau dessus pour le remettre sur la table.</translation>
    </message>
    <message>
        <source>Click an open box to enter the dice&apos;s points there; that ends the turn. Each box is filled once in a game; only a five of a kind adds to its box again. If the dice would score nothing in the box you click, the game asks before it enters a zero there.</source>
        <translation>Cliquez sur une case libre pour y inscrire les points des dés&#xa0;; le tour s’achève alors. Chaque case ne se remplit qu’une fois par partie&#xa0;; seuls cinq dés identiques ajoutent encore des points à leur case. Si les dés ne rapportent rien dans la case sur laquelle vous cliquez, le jeu vous demande confirmation avant d’y inscrire un zéro.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>With several players: the next player&apos;s card</source>
        <translation>À plusieurs&#xa0;: la feuille du joueur suivant</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>With several players: the standings</source>
        <translation>À plusieurs&#xa0;: le classement</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>New game with players</source>
        <translation>Nouvelle partie avec des joueurs</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Best scores and statistics</source>
        <translation>&amp;Meilleurs scores et statistiques</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About Quibbix</source>
        <translation>À &amp;propos de Quibbix</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Review game</source>
        <translation>&amp;Revue de la partie</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>C&amp;onseil</translation>
    </message>
    <message>
        <source>New game with &amp;players…</source>
        <translation>Nouvelle partie avec des &amp;joueurs…</translation>
    </message>
    <message>
        <source>&amp;Standings</source>
        <translation>C&amp;lassement</translation>
    </message>
</context>
<context>
    <name>Painted</name>
    <message>
        <source>ROLL</source>
        <translation>LANCER</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>GARDER</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>MARQUER</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>rejouer</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>quitter</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>no player is given</source>
        <translation>aucun joueur n’est indiqué</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>un joueur n’a pas de nom</translation>
    </message>
    <message>
        <source>at most %1 players play one game</source>
        <translation>une partie se joue à %1 joueurs au plus</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a computer level (%2)</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un niveau de l’ordinateur (%2)</translation>
    </message>
    <message>
        <source>that is not a computer level (%1)</source>
        <translation>ce n’est pas un niveau de l’ordinateur (%1)</translation>
    </message>
    <message>
        <source>a name must be UTF-8 text without control characters</source>
        <translation>un nom doit être un texte UTF-8 sans caractères de contrôle</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than %2 characters</source>
        <translation>«&#xa0;%1&#xa0;» dépasse %2 caractères</translation>
    </message>
    <message>
        <source>two players are named &apos;%1&apos;</source>
        <translation>deux joueurs s’appellent «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>New game with players</source>
        <translation>Nouvelle partie avec des joueurs</translation>
    </message>
    <message>
        <source>No one</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Humain</translation>
    </message>
    <message>
        <source>Computer, %1</source>
        <translation>Ordinateur, %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>The computer plays</source>
        <translation>Vitesse de l’ordinateur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>a name cannot hold a comma</source>
        <translation>un nom ne peut pas contenir de virgule</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l’aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Score ZERO points here?</source>
        <translation>Marquer ZÉRO point ici&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the game?</source>
        <translation>Voulez-vous vraiment recommencer la partie&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>RecordAndAdvice</name>
    <message>
        <source>The best scores, hints and review are missing from this installation: %1</source>
        <translation>Les meilleurs scores, les conseils et la revue de la partie sont absents de cette installation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>No game finished yet.</source>
        <translation>Aucune partie terminée pour l’instant.</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Totaux au fil du temps</translation>
    </message>
    <message>
        <source>the file was not a record of this game</source>
        <translation>le fichier n’était pas un relevé de ce jeu</translation>
    </message>
    <message>
        <source>the file was damaged</source>
        <translation>le fichier était endommagé</translation>
    </message>
    <message>
        <source>the file belonged to another program</source>
        <translation>le fichier appartenait à un autre programme</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>le fichier n’a pas pu être lu</translation>
    </message>
    <message>
        <source>a folder stood in the file&apos;s place</source>
        <translation>un dossier se trouvait à la place du fichier</translation>
    </message>
    <message>
        <source>the file was written by a newer version of the game</source>
        <translation>le fichier a été écrit par une version plus récente du jeu</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>a bad file could not be moved aside</source>
        <translation>un fichier défectueux n’a pas pu être mis de côté</translation>
    </message>
    <message>
        <source>the folder for the record could not be made</source>
        <translation>le dossier du relevé n’a pas pu être créé</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>le système l’a refusé</translation>
    </message>
    <message>
        <source>Best scores and statistics</source>
        <translation>Meilleurs scores et statistiques</translation>
    </message>
    <message>
        <source>No game has been finished yet. A game is kept here once its card is full.</source>
        <translation>Aucune partie n’est encore terminée. Une partie est conservée ici dès que sa feuille est pleine.</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>The ten highest totals, highest first, with the latest game marked</source>
        <translation>Les dix meilleurs totaux, du plus haut au plus bas&#xa0;; la dernière partie jouée est signalée</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Parties terminées</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>With the bonus</source>
        <translation>Avec la prime</translation>
    </message>
    <message>
        <source>With a five of a kind</source>
        <translation>Avec cinq dés identiques</translation>
    </message>
    <message>
        <source>latest game</source>
        <translation>dernière partie</translation>
    </message>
    <message>
        <source>undo used</source>
        <translation>annulation utilisée</translation>
    </message>
    <message>
        <source>hint shown</source>
        <translation>conseil affiché</translation>
    </message>
    <message>
        <source>The record could not be used as it was (%1); it is kept as %2 and a new record has begun.</source>
        <translation>Le relevé n’était pas utilisable tel quel (%1)&#xa0;; il est conservé sous le nom %2 et un nouveau relevé a commencé.</translation>
    </message>
    <message>
        <source>The last game could not be saved: %1.</source>
        <translation>La dernière partie n’a pas pu être enregistrée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The record cannot be read: %1.</source>
        <translation>Impossible de lire le relevé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the disk or the folder is read-only</source>
        <translation>le disque ou le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Meilleur total</translation>
    </message>
    <message numerus="yes">
        <source>Totals of %n game(s) in order of play: on average %1 at first, %2 lately; the lowest %3, the highest %4.</source>
        <translation>
            <numerusform>Total de %n partie&#xa0;: en moyenne %1 au début, %2 dernièrement&#xa0;; le plus bas %3, le plus haut %4.</numerusform>
            <numerusform>Totaux de %n parties, dans l’ordre où elles ont été jouées&#xa0;: en moyenne %1 au début, %2 dernièrement&#xa0;; le plus bas %3, le plus haut %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) (%1%)</source>
        <translation>
            <numerusform>%n partie (%1&#xa0;%)</numerusform>
            <numerusform>%n parties (%1&#xa0;%)</numerusform>
        </translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur&#xa0;:</translation>
    </message>
    <message>
        <source>Games played alone</source>
        <translation>Parties jouées seul</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Expected final score by turn</source>
        <translation>Score final attendu, tour par tour</translation>
    </message>
    <message>
        <source>Turns played: %1. Expected final score now: %2. Best play from the start: %3.</source>
        <extracomment>%1 the turns played, %2 the expected final score after the last of them, %3 best play&apos;s</extracomment>
        <translation>Tours joués&#xa0;: %1. Score final attendu maintenant&#xa0;: %2. Jeu optimal dès le début&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Roll all dice again</source>
        <translation>Relancer tous les dés</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 a box&apos;s name, %2 its points</extracomment>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>Five of a kind scored itself</source>
        <translation>Cinq dés identiques, marqués d’office</translation>
    </message>
    <message>
        <source>No choice</source>
        <translation>Aucun choix</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Revue de la partie</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Décisions</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>Rolls left</source>
        <translation>Lancers restants</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Votre choix</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Meilleur choix</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Points perdus</translation>
    </message>
    <message>
        <source>Working out the review…</source>
        <translation>Calcul de la revue en cours…</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Cette partie</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Jeu optimal</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Garder %1</translation>
    </message>
    <message>
        <source>Points lost against best play: %1. Expected final score: %2. Best play from the start: %3.</source>
        <translation>Points perdus face au jeu optimal&#xa0;: %1. Score final attendu&#xa0;: %2. Jeu optimal dès le début&#xa0;: %3.</translation>
    </message>
    <message>
        <source>No decision taken yet. Best play from the start: %1.</source>
        <translation>Aucune décision prise pour l’instant. Jeu optimal dès le début&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Best play could not be worked out, so the game cannot be reviewed.</source>
        <translation>Le jeu optimal n’a pas pu être calculé&#xa0;: la revue de la partie est impossible.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>no rolls left</source>
        <translation>plus aucun lancer</translation>
    </message>
    <message>
        <source>Rolled %1</source>
        <translation>Vous obtenez %1</translation>
    </message>
    <message>
        <source>Roll, %1</source>
        <translation>Lancer, %1</translation>
    </message>
    <message>
        <source>card full</source>
        <translation>feuille pleine</translation>
    </message>
    <message>
        <source>Die %1, %2, held</source>
        <translation>Dé %1, %2, gardé</translation>
    </message>
    <message>
        <source>Die %1, %2, on the table</source>
        <translation>Dé %1, %2, sur la table</translation>
    </message>
    <message>
        <source>%1, open, %2 with these dice</source>
        <translation>%1, libre, %2 avec ces dés</translation>
    </message>
    <message>
        <source>%1, open</source>
        <translation>%1, libre</translation>
    </message>
    <message>
        <source>%1, none</source>
        <translation>%1, vide</translation>
    </message>
    <message>
        <source>Quibbix!! Five of a kind scored</source>
        <translation>Quibbix!! Cinq dés identiques, marqués d’office</translation>
    </message>
    <message>
        <source>The card is full</source>
        <translation>La feuille est pleine</translation>
    </message>
    <message>
        <source>No rolls left</source>
        <translation>Plus aucun lancer</translation>
    </message>
    <message>
        <source>New game, the card is clear</source>
        <translation>Nouvelle partie, la feuille est vierge</translation>
    </message>
    <message>
        <source>Undone: %1 open again</source>
        <translation>Annulé&#xa0;: la case %1 est de nouveau libre</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Total %1, your best</source>
        <translation>Total %1, votre meilleur score</translation>
    </message>
    <message>
        <source>Total %1, your second best</source>
        <translation>Total %1, votre deuxième meilleur score</translation>
    </message>
    <message>
        <source>Total %1, your third best</source>
        <translation>Total %1, votre troisième meilleur score</translation>
    </message>
    <message>
        <source>Total %1, place %2 of your games</source>
        <translation>Total %1, rang %2 parmi vos parties</translation>
    </message>
    <message>
        <source>Best play from here: %1 expected</source>
        <translation>Jeu optimal à partir d’ici&#xa0;: %1 attendus</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Hold no die, roll all five</source>
        <translation>Ne garder aucun dé, lancer les cinq</translation>
    </message>
    <message numerus="yes">
        <source>Hold %1: die(s) %2</source>
        <translation>
            <numerusform>Garder %1&#xa0;: dé %2</numerusform>
            <numerusform>Garder %1&#xa0;: dés %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n roll(s) left</source>
        <translation>
            <numerusform>encore %n lancer</numerusform>
            <numerusform>encore %n lancers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1 for %n</source>
        <translation>
            <numerusform>Marquer %n point dans la case %1</numerusform>
            <numerusform>Marquer %n points dans la case %1</numerusform>
        </translation>
    </message>
    <message>
        <source>beginner</source>
        <translation>novice</translation>
    </message>
    <message>
        <source>casual</source>
        <translation>amateur</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>perfect</source>
        <translation>parfait</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordi</translation>
    </message>
    <message>
        <source>Computer %1</source>
        <translation>Ordi %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The last entry is taken back</source>
        <translation>Le dernier score marqué est annulé</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>À jouer&#xa0;: %1</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>à jouer</translation>
    </message>
    <message>
        <source>card shown</source>
        <translation>feuille affichée</translation>
    </message>
    <message>
        <source>%1 wins with %2</source>
        <translation>%1 gagne avec %2</translation>
    </message>
    <message>
        <source>%1 share first place with %2</source>
        <translation>%1 partagent la première place avec %2</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <translation>Rang %1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>%1: total %2, the best of their games</source>
        <translation>%1&#xa0;: total %2, son meilleur score</translation>
    </message>
    <message>
        <source>%1: total %2, the second best of their games</source>
        <translation>%1&#xa0;: total %2, son deuxième meilleur score</translation>
    </message>
    <message>
        <source>%1: total %2, the third best of their games</source>
        <translation>%1&#xa0;: total %2, son troisième meilleur score</translation>
    </message>
    <message>
        <source>%1: total %2, place %3 of their games</source>
        <translation>%1&#xa0;: total %2, rang %3 parmi ses parties</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Prime</translation>
    </message>
    <message>
        <source>Fives of a kind</source>
        <translation>Cinq dés identiques</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>La partie continue</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quibbix: cannot open the display</source>
        <translation>quibbix&#xa0;: impossible d’ouvrir l’affichage</translation>
    </message>
    <message>
        <source>quibbix: cannot open the display %1</source>
        <translation>quibbix&#xa0;: impossible d’ouvrir l’affichage %1</translation>
    </message>
</context>
</TS>

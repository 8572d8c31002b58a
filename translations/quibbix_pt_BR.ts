<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>No folder for records was found: set HOME.</source>
        <translation>Nenhuma pasta foi encontrada para o registro: defina HOME.</translation>
    </message>
    <message>
        <source>Your finished games are kept in %1</source>
        <translation>Seus jogos terminados ficam guardados em %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence; its font, Lato, under the SIL Open Font License 1.1.</source>
        <translation>Software livre sob a licença MIT; sua fonte, Lato, sob a SIL Open Font License 1.1.</translation>
    </message>
    <message>
        <source>About Quibbix</source>
        <translation>Sobre o Quibbix</translation>
    </message>
    <message>
        <source>A dice game for one to six players.</source>
        <translation>Um jogo de dados para um a seis jogadores.</translation>
    </message>
</context>
<context>
    <name>Arguments</name>
    <message>
        <source>A dice game: five dice, up to three rolls a turn and thirteen score boxes,
played with the mouse or the keyboard in one window shaped like its board.</source>
        <translation>Um jogo de dados: cinco dados, até três lançamentos por rodada e treze casas de
pontuação, jogado com o mouse ou o teclado em uma janela recortada no formato
do seu tabuleiro.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>quibbix: %1 (see quibbix --help)</source>
        <translation>quibbix: %1 (veja quibbix --help)</translation>
    </message>
    <message>
        <source>Play a game of these players, in the order of their turns: one to six names and computer opponents, comma-separated, e.g. &quot;Ann,Ben,computer:strong&quot;. The levels, weakest first: %1.</source>
        <translation>Jogar um jogo com estes jogadores, na ordem em que jogam: de um a seis nomes e adversários do computador, separados por vírgulas, por exemplo “Ann,Ben,computer:strong”. Os níveis, do mais fraco ao mais forte: %1.</translation>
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No news yet</source>
        <translation>Nenhuma novidade ainda</translation>
    </message>
    <message>
        <source>Score column divider</source>
        <translation>Divisor da coluna de pontos</translation>
    </message>
    <message>
        <source>place %1 · %2</source>
        <translation>%1º lugar · %2</translation>
    </message>
</context>
<context>
    <name>Box</name>
    <message>
        <source>Ones</source>
        <translation>Uns</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatros</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source>Small straight</source>
        <translation>Sequência menor</translation>
    </message>
    <message>
        <source>Large straight</source>
        <translation>Sequência maior</translation>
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
        <translation>Bônus</translation>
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
        <translation>Uns</translation>
    </message>
    <message>
        <source>2&apos;s</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>3&apos;s</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>4&apos;s</source>
        <translation>Quatros</translation>
    </message>
    <message>
        <source>5&apos;s</source>
        <translation>Cincos</translation>
    </message>
    <message>
        <source>6&apos;s</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source>Small Straight</source>
        <translation>Sequência menor</translation>
    </message>
    <message>
        <source>Large Straight</source>
        <translation>Sequência maior</translation>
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
        <translation>Bônus</translation>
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
        <translation>A soma dos uns</translation>
    </message>
    <message>
        <source>The sum of the twos</source>
        <translation>A soma dos dois</translation>
    </message>
    <message>
        <source>The sum of the threes</source>
        <translation>A soma dos três</translation>
    </message>
    <message>
        <source>The sum of the fours</source>
        <translation>A soma dos quatros</translation>
    </message>
    <message>
        <source>The sum of the fives</source>
        <translation>A soma dos cincos</translation>
    </message>
    <message>
        <source>The sum of the sixes</source>
        <translation>A soma dos seis</translation>
    </message>
    <message>
        <source>Three dice alike: the sum of all five</source>
        <translation>Três dados iguais: a soma dos cinco</translation>
    </message>
    <message>
        <source>Four dice alike: the sum of all five</source>
        <translation>Quatro dados iguais: a soma dos cinco</translation>
    </message>
    <message>
        <source>Three dice alike and the other two alike: 25</source>
        <translation>Três dados iguais e os outros dois iguais entre si: 25</translation>
    </message>
    <message>
        <source>The sum of all five dice</source>
        <translation>A soma dos cinco dados</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Vale</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemplo</translation>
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
        <translation>Lançar</translation>
    </message>
    <message>
        <source>1 to 5</source>
        <translation>1 a 5</translation>
    </message>
    <message>
        <source>Hold a die, or put it back on the table</source>
        <translation>Guardar um dado ou devolvê-lo à mesa</translation>
    </message>
    <message>
        <source>Tab, arrow keys</source>
        <translation>Tab, teclas de seta</translation>
    </message>
    <message>
        <source>Move the focus</source>
        <translation>Mover o foco</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Enter, Espaço</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Undo the last score while no roll has followed it</source>
        <translation>Desfazer a última marcação, se ainda não houve lançamento depois dela</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Menu key, Shift+F10</source>
        <translation>Tecla Menu, Shift+F10</translation>
    </message>
    <message>
        <source>The menu</source>
        <translation>O menu</translation>
    </message>
    <message>
        <source>Y, N, Enter, Escape</source>
        <translation>S, N, Enter, Esc</translation>
    </message>
    <message>
        <source>Answer a question</source>
        <translation>Responder a uma pergunta</translation>
    </message>
    <message>
        <source>Rolling and holding</source>
        <translation>Lançar e guardar</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Marcar pontos</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>When the boxes Ones to Sixes add up to more than 62, they earn a bonus of %1.</source>
        <translation>Quando a soma das casas de Uns a Seis passa de 62, você ganha um bônus de %1.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>Click Roll, a die or a box to play. Drag the felt to move the window. Right-click the felt for the menu.</source>
        <translation>Clique em Lançar, em um dado ou em uma casa para jogar. Arraste o feltro para mover a janela. Clique no feltro com o botão direito para abrir o menu.</translation>
    </message>
    <message>
        <source>How to play Quibbix</source>
        <translation>Como jogar Quibbix</translation>
    </message>
    <message>
        <source>Four consecutive numbers: 30</source>
        <translation>Quatro números seguidos: 30</translation>
    </message>
    <message>
        <source>Five consecutive numbers: 40</source>
        <translation>Cinco números seguidos: 40</translation>
    </message>
    <message>
        <source>Five of a kind scores itself as it is rolled and ends the turn: 50 the first time, 100 every later time. A click on the open box scores a zero there.</source>
        <translation>Cinco iguais são marcados automaticamente assim que saem e encerram a rodada: 50 na primeira vez, 100 em cada vez seguinte. Um clique na casa ainda livre marca zero nela.</translation>
    </message>
    <message>
        <source>Act on the focused control, as a click does</source>
        <translation>Acionar o controle em foco, como faz um clique</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Hint: best play&apos;s next move and its expected final score</source>
        <translation>Dica: a próxima jogada da estratégia ideal e a pontuação final esperada</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Best scores and statistics</source>
        <translation>Melhores pontuações e estatísticas</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Revisão do jogo</translation>
    </message>
    <message>
        <source>Each turn you may roll the dice up to three times. The Roll button throws every die that is not held. Click a die to hold it in the holder row at the bottom: it stays out of the next roll. Click it again to put it back on the table.</source>
        <translation>A cada rodada você pode lançar os dados até três vezes. O botão Lançar joga todos os dados que não estão guardados. Clique em um dado para guardá-lo na fileira de reserva, embaixo: ele fica fora do próximo lançamento. Clique nele de novo para devolvê-lo à mesa.</translation>
    </message>
    <message>
        <source>Click an open box to enter the dice&apos;s points there; that ends the turn. Each box is filled once in a game; only a five of a kind adds to its box again. If the dice would score nothing in the box you click, the game asks before it enters a zero there.</source>
        <translation>Clique em uma casa livre para marcar nela os pontos dos dados; isso encerra a rodada. Cada casa é preenchida uma só vez por jogo; apenas cinco iguais voltam a somar pontos na sua casa. Se os dados não valerem nada na casa clicada, o jogo pergunta antes de marcar zero nela.</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>With several players: the next player&apos;s card</source>
        <translation>Com vários jogadores: a cartela do próximo jogador</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>With several players: the standings</source>
        <translation>Com vários jogadores: a classificação</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>New game with players</source>
        <translation>Novo jogo com jogadores</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Best scores and statistics</source>
        <translation>&amp;Melhores pontuações e estatísticas</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>&amp;About Quibbix</source>
        <translation>&amp;Sobre o Quibbix</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Review game</source>
        <translation>Re&amp;visão do jogo</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>New game with &amp;players…</source>
        <translation>Novo jogo com &amp;jogadores…</translation>
    </message>
    <message>
        <source>&amp;Standings</source>
        <translation>C&amp;lassificação</translation>
    </message>
</context>
<context>
    <name>Painted</name>
    <message>
        <source>ROLL</source>
        <translation>LANÇAR</translation>
    </message>
    <message>
        <source>HOLD</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>MARCAR</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>reiniciar</translation>
    </message>
    <message>
        <source>quit</source>
        <translation>sair</translation>
    </message>
</context>
<context>
    <name>Players</name>
    <message>
        <source>no player is given</source>
        <translation>nenhum jogador foi informado</translation>
    </message>
    <message>
        <source>a player has no name</source>
        <translation>um jogador está sem nome</translation>
    </message>
    <message>
        <source>at most %1 players play one game</source>
        <translation>um jogo tem no máximo %1 jogadores</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a computer level (%2)</source>
        <translation>“%1” não é um nível do computador (%2)</translation>
    </message>
    <message>
        <source>that is not a computer level (%1)</source>
        <translation>isso não é um nível do computador (%1)</translation>
    </message>
    <message>
        <source>a name must be UTF-8 text without control characters</source>
        <translation>um nome deve ser texto UTF-8 sem caracteres de controle</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is longer than %2 characters</source>
        <translation>“%1” tem mais de %2 caracteres</translation>
    </message>
    <message>
        <source>two players are named &apos;%1&apos;</source>
        <translation>dois jogadores se chamam “%1”</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>New game with players</source>
        <translation>Novo jogo com jogadores</translation>
    </message>
    <message>
        <source>No one</source>
        <translation>Ninguém</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Pessoa</translation>
    </message>
    <message>
        <source>Computer, %1</source>
        <translation>Máquina, %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nome do jogador %1</translation>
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
        <translation>Velocidade do computador</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>a name cannot hold a comma</source>
        <translation>um nome não pode conter vírgula</translation>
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
        <translation>[opções]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções específicas do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra informações sobre a versão.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Score ZERO points here?</source>
        <translation>Marcar ZERO pontos aqui?</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the game?</source>
        <translation>Tem certeza de que deseja reiniciar o jogo?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Tem certeza de que deseja sair?</translation>
    </message>
</context>
<context>
    <name>RecordAndAdvice</name>
    <message>
        <source>The best scores, hints and review are missing from this installation: %1</source>
        <translation>Faltam nesta instalação as melhores pontuações, as dicas e a revisão do jogo: %1</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>No game finished yet.</source>
        <translation>Nenhum jogo terminado ainda.</translation>
    </message>
    <message>
        <source>Totals over time</source>
        <translation>Totais ao longo do tempo</translation>
    </message>
    <message>
        <source>the file was not a record of this game</source>
        <translation>o arquivo não era um registro deste jogo</translation>
    </message>
    <message>
        <source>the file was damaged</source>
        <translation>o arquivo estava danificado</translation>
    </message>
    <message>
        <source>the file belonged to another program</source>
        <translation>o arquivo pertencia a outro programa</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>a folder stood in the file&apos;s place</source>
        <translation>havia uma pasta no lugar do arquivo</translation>
    </message>
    <message>
        <source>the file was written by a newer version of the game</source>
        <translation>o arquivo foi gravado por uma versão mais nova do jogo</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>a bad file could not be moved aside</source>
        <translation>não foi possível pôr de lado um arquivo danificado</translation>
    </message>
    <message>
        <source>the folder for the record could not be made</source>
        <translation>não foi possível criar a pasta do registro</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>o sistema recusou</translation>
    </message>
    <message>
        <source>Best scores and statistics</source>
        <translation>Melhores pontuações e estatísticas</translation>
    </message>
    <message>
        <source>No game has been finished yet. A game is kept here once its card is full.</source>
        <translation>Nenhum jogo terminado ainda. Cada jogo fica guardado aqui assim que sua cartela estiver cheia.</translation>
    </message>
    <message>
        <source>Best scores</source>
        <translation>Melhores pontuações</translation>
    </message>
    <message>
        <source>The ten highest totals, highest first, with the latest game marked</source>
        <translation>Os dez maiores totais, do maior para o menor, com o último jogo indicado</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado em</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Jogos terminados</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>With the bonus</source>
        <translation>Com o bônus</translation>
    </message>
    <message>
        <source>With a five of a kind</source>
        <translation>Com cinco iguais</translation>
    </message>
    <message>
        <source>latest game</source>
        <translation>último jogo</translation>
    </message>
    <message>
        <source>undo used</source>
        <translation>marcação desfeita</translation>
    </message>
    <message>
        <source>hint shown</source>
        <translation>dica consultada</translation>
    </message>
    <message>
        <source>The record could not be used as it was (%1); it is kept as %2 and a new record has begun.</source>
        <translation>Não foi possível usar o registro como estava (%1); ele foi guardado como %2 e um novo registro começou.</translation>
    </message>
    <message>
        <source>The last game could not be saved: %1.</source>
        <translation>Não foi possível salvar o último jogo: %1.</translation>
    </message>
    <message>
        <source>The record cannot be read: %1.</source>
        <translation>Não é possível ler o registro: %1.</translation>
    </message>
    <message>
        <source>the disk or the folder is read-only</source>
        <translation>o disco ou a pasta é somente leitura</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>Highest total</source>
        <translation>Maior total</translation>
    </message>
    <message numerus="yes">
        <source>Totals of %n game(s) in order of play: on average %1 at first, %2 lately; the lowest %3, the highest %4.</source>
        <translation>
            <numerusform>Totais de %n jogo em ordem cronológica: em média %1 no início, %2 recentemente; o menor %3, o maior %4.</numerusform>
            <numerusform>Totais de %n jogos em ordem cronológica: em média %1 no início, %2 recentemente; o menor %3, o maior %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n game(s) (%1%)</source>
        <translation>
            <numerusform>%n jogo (%1%)</numerusform>
            <numerusform>%n jogos (%1%)</numerusform>
        </translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jogador:</translation>
    </message>
    <message>
        <source>Games played alone</source>
        <translation>Jogos sem adversários</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>Expected final score by turn</source>
        <translation>Pontuação final esperada por rodada</translation>
    </message>
    <message>
        <source>Turns played: %1. Expected final score now: %2. Best play from the start: %3.</source>
        <extracomment>%1 the turns played, %2 the expected final score after the last of them, %3 best play&apos;s</extracomment>
        <translation>Rodadas jogadas: %1. Pontuação final esperada agora: %2. Estratégia ideal desde o início: %3.</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Rodada</translation>
    </message>
    <message>
        <source>Roll all dice again</source>
        <translation>Lançar todos os dados de novo</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>%1 a box&apos;s name, %2 its points</extracomment>
        <translation>%1 com %2</translation>
    </message>
    <message>
        <source>Five of a kind scored itself</source>
        <translation>Cinco iguais, marcação automática</translation>
    </message>
    <message>
        <source>No choice</source>
        <translation>Sem escolha</translation>
    </message>
    <message>
        <source>Review of the game</source>
        <translation>Revisão do jogo</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Decisões</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Rolls left</source>
        <translation>Lançamentos restantes</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>Sua escolha</translation>
    </message>
    <message>
        <source>Best choice</source>
        <translation>Melhor escolha</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Pontos perdidos</translation>
    </message>
    <message>
        <source>Working out the review…</source>
        <translation>Calculando a revisão…</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Este jogo</translation>
    </message>
    <message>
        <source>Best play</source>
        <translation>Estratégia ideal</translation>
    </message>
    <message>
        <source>Hold %1</source>
        <translation>Guardar %1</translation>
    </message>
    <message>
        <source>Points lost against best play: %1. Expected final score: %2. Best play from the start: %3.</source>
        <translation>Pontos perdidos em relação à estratégia ideal: %1. Pontuação final esperada: %2. Estratégia ideal desde o início: %3.</translation>
    </message>
    <message>
        <source>No decision taken yet. Best play from the start: %1.</source>
        <translation>Nenhuma decisão tomada ainda. Estratégia ideal desde o início: %1.</translation>
    </message>
    <message>
        <source>Best play could not be worked out, so the game cannot be reviewed.</source>
        <translation>Não foi possível calcular a estratégia ideal, então não há revisão do jogo.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>one</source>
        <translation>um</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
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
        <translation>não resta nenhum lançamento</translation>
    </message>
    <message>
        <source>Rolled %1</source>
        <translation>Saíram: %1</translation>
    </message>
    <message>
        <source>Roll, %1</source>
        <translation>Lançar, %1</translation>
    </message>
    <message>
        <source>card full</source>
        <translation>cartela cheia</translation>
    </message>
    <message>
        <source>Die %1, %2, held</source>
        <translation>Dado %1, %2, guardado</translation>
    </message>
    <message>
        <source>Die %1, %2, on the table</source>
        <translation>Dado %1, %2, na mesa</translation>
    </message>
    <message>
        <source>%1, open, %2 with these dice</source>
        <translation>%1, livre, %2 com estes dados</translation>
    </message>
    <message>
        <source>%1, open</source>
        <translation>%1, livre</translation>
    </message>
    <message>
        <source>%1, none</source>
        <translation>%1, sem pontos</translation>
    </message>
    <message>
        <source>Quibbix!! Five of a kind scored</source>
        <translation>Quibbix!! Cinco iguais, pontos marcados</translation>
    </message>
    <message>
        <source>The card is full</source>
        <translation>A cartela está cheia</translation>
    </message>
    <message>
        <source>No rolls left</source>
        <translation>Não resta nenhum lançamento</translation>
    </message>
    <message>
        <source>New game, the card is clear</source>
        <translation>Novo jogo, a cartela está em branco</translation>
    </message>
    <message>
        <source>Undone: %1 open again</source>
        <translation>Desfeito: casa %1 livre de novo</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada a desfazer</translation>
    </message>
    <message>
        <source>Total %1, your best</source>
        <translation>Total %1, sua melhor pontuação</translation>
    </message>
    <message>
        <source>Total %1, your second best</source>
        <translation>Total %1, sua segunda melhor pontuação</translation>
    </message>
    <message>
        <source>Total %1, your third best</source>
        <translation>Total %1, sua terceira melhor pontuação</translation>
    </message>
    <message>
        <source>Total %1, place %2 of your games</source>
        <translation>Total %1, posição %2 entre seus jogos</translation>
    </message>
    <message>
        <source>Best play from here: %1 expected</source>
        <translation>Estratégia ideal daqui: %1 esperados</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>Lançar</translation>
    </message>
    <message>
        <source>Hold no die, roll all five</source>
        <translation>Não guardar nenhum dado, lançar os cinco</translation>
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
            <numerusform>resta %n lançamento</numerusform>
            <numerusform>restam %n lançamentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Score %1 for %n</source>
        <translation>
            <numerusform>Marcar %n na casa %1</numerusform>
            <numerusform>Marcar %n na casa %1</numerusform>
        </translation>
    </message>
    <message>
        <source>beginner</source>
        <translation>iniciante</translation>
    </message>
    <message>
        <source>casual</source>
        <translation>casual</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>perfect</source>
        <translation>perfeita</translation>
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
        <translation>A última marcação foi desfeita</translation>
    </message>
    <message>
        <source>%1 to play</source>
        <translation>É a vez de %1</translation>
    </message>
    <message>
        <source>to play</source>
        <translation>na vez</translation>
    </message>
    <message>
        <source>card shown</source>
        <translation>cartela exibida</translation>
    </message>
    <message>
        <source>%1 wins with %2</source>
        <translation>%1 vence com %2</translation>
    </message>
    <message>
        <source>%1 share first place with %2</source>
        <translation>%1 dividem o primeiro lugar com %2</translation>
    </message>
    <message>
        <source>Place %1: %2, %3</source>
        <translation>Posição %1: %2, %3</translation>
    </message>
    <message>
        <source>%1: total %2, the best of their games</source>
        <translation>%1: total %2, sua melhor pontuação</translation>
    </message>
    <message>
        <source>%1: total %2, the second best of their games</source>
        <translation>%1: total %2, sua segunda melhor pontuação</translation>
    </message>
    <message>
        <source>%1: total %2, the third best of their games</source>
        <translation>%1: total %2, sua terceira melhor pontuação</translation>
    </message>
    <message>
        <source>%1: total %2, place %3 of their games</source>
        <translation>%1: total %2, posição %3 entre seus jogos</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Standings</name>
    <message>
        <source>Standings</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>Fives of a kind</source>
        <translation>Cinco iguais</translation>
    </message>
    <message>
        <source>The game goes on</source>
        <translation>O jogo continua</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>quibbix: cannot open the display</source>
        <translation>quibbix: não é possível abrir a tela</translation>
    </message>
    <message>
        <source>quibbix: cannot open the display %1</source>
        <translation>quibbix: não é possível abrir a tela %1</translation>
    </message>
</context>
</TS>

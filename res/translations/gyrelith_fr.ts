<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>CPosterDlg</name>
    <message>
        <source>Print Poster</source>
        <translation>Imprimer un poster</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 mm)</source>
        <translation>%1 (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Poster &amp;size:</source>
        <translation>&amp;Taille du poster :</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur :</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur :</translation>
    </message>
    <message>
        <source>&amp;Overlap of the sheets:</source>
        <translation>&amp;Recouvrement des feuilles :</translation>
    </message>
    <message>
        <source>The poster cannot be printed: %1.</source>
        <translation>Le poster ne peut pas être imprimé : %1.</translation>
    </message>
    <message>
        <source>The poster could not be written to %1: %2</source>
        <translation>Le poster n’a pas pu être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>no PDF was made</source>
        <translation>aucun PDF n’a été créé</translation>
    </message>
    <message>
        <source>Printing the poster on %1 failed.</source>
        <translation>L’impression du poster sur %1 a échoué.</translation>
    </message>
</context>
<context>
    <name>CStatisticsDlg</name>
    <message>
        <source>Cells</source>
        <translation>Cellules</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Culs-de-sac</translation>
    </message>
    <message>
        <source>Dead ends, share of the cells</source>
        <translation>Culs-de-sac, part des cellules</translation>
    </message>
    <message>
        <source>Route, cells</source>
        <translation>Chemin, cellules</translation>
    </message>
    <message>
        <source>Route, share of the cells</source>
        <translation>Chemin, part des cellules</translation>
    </message>
    <message>
        <source>Forks on the route</source>
        <translation>Embranchements sur le chemin</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Boucles</translation>
    </message>
    <message>
        <source>Longest route, cells</source>
        <translation>Plus long chemin, cellules</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Beside it, the mean of %1 mazes of its size for each style, braided %2 %.</source>
        <translation>À côté, la moyenne de %1 labyrinthes de sa taille pour chaque style, tressés à %2 %.</translation>
    </message>
    <message>
        <source>Beside it, the mean of %1 mazes of its size for each style.</source>
        <translation>À côté, la moyenne de %1 labyrinthes de sa taille pour chaque style.</translation>
    </message>
    <message>
        <source>Difficulty score</source>
        <translation>Score de difficulté</translation>
    </message>
    <message>
        <source>Turns on the route</source>
        <translation>Changements sur le chemin</translation>
    </message>
    <message>
        <source>Decisions on the route</source>
        <translation>Décisions sur le chemin</translation>
    </message>
    <message>
        <source>Cells off the route</source>
        <translation>Cellules hors du chemin</translation>
    </message>
    <message>
        <source>Random walker&apos;s steps</source>
        <translation>Pas d’un marcheur au hasard</translation>
    </message>
    <message>
        <source>The difficulty score is a model of the effort a maze asks, not a measured solving time.</source>
        <translation>Le score de difficulté est un modèle de l’effort que demande un labyrinthe, pas un temps de résolution mesuré.</translation>
    </message>
</context>
<context>
    <name>CWorksheetDlg</name>
    <message>
        <source>Worksheet</source>
        <translation>Fiche de travail</translation>
    </message>
    <message>
        <source>size %1 (%2 rings)</source>
        <translation>taille %1 (%2 anneaux)</translation>
    </message>
    <message>
        <source>random</source>
        <translation>au hasard</translation>
    </message>
    <message>
        <source>&amp;Answer pages after the mazes</source>
        <translation>Pages de &amp;solutions après les labyrinthes</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Maze &amp;size:</source>
        <translation>&amp;Taille du labyrinthe :</translation>
    </message>
    <message>
        <source>&amp;First maze number:</source>
        <translation>Numéro du &amp;premier labyrinthe :</translation>
    </message>
    <message>
        <source>Mazes &amp;per page:</source>
        <translation>Labyrinthes par pa&amp;ge :</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>T&amp;itre :</translation>
    </message>
    <message>
        <source>Name &amp;line:</source>
        <translation>&amp;Ligne du nom :</translation>
    </message>
    <message>
        <source>&amp;Ink:</source>
        <translation>&amp;Encre :</translation>
    </message>
    <message>
        <source>Line &amp;weight:</source>
        <translation>Épaisseur du tr&amp;ait :</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>Papie&amp;r :</translation>
    </message>
    <message>
        <source>&amp;Make...</source>
        <translation>&amp;Créer...</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>Enregistrer la fiche de travail</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation>fiche.pdf</translation>
    </message>
    <message>
        <source>Making the worksheet...</source>
        <translation>Création de la fiche...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>The worksheet could not be saved to %1.

%2</source>
        <translation>La fiche n&apos;a pas pu être enregistrée dans %1.

%2</translation>
    </message>
    <message>
        <source>The worksheet is saved in %1.</source>
        <translation>La fiche est enregistrée dans %1.</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <source>, starting with maze %1.</source>
        <translation>, en commençant par le labyrinthe %1.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>No program could be found to open %1.</source>
        <translation>Aucun programme n&apos;a été trouvé pour ouvrir %1.</translation>
    </message>
    <message>
        <source>Number of ma&amp;zes:</source>
        <translation>&amp;Nombre de labyrinthes :</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source> rings</source>
        <translation> anneaux</translation>
    </message>
    <message>
        <source>Ri&amp;ngs of cells:</source>
        <translation>Anneau&amp;x de cellules :</translation>
    </message>
    <message>
        <source>The number of the first maze, 0 to 4294967295; the others follow it. The same number makes the same mazes again. Leave it empty for new mazes. A maze&apos;s name, such as 5-1234-wilson, gives its size, style and braid too.</source>
        <translation>Le numéro du premier labyrinthe, de 0 à 4294967295 ; les autres le suivent. Le même numéro refait les mêmes labyrinthes. Laisser vide pour de nouveaux labyrinthes. Le nom d&apos;un labyrinthe, comme 5-1234-wilson, donne aussi sa taille, son style et ses boucles.</translation>
    </message>
    <message>
        <source>St&amp;yle:</source>
        <translation>St&amp;yle :</translation>
    </message>
    <message>
        <source>&amp;Braid:</source>
        <translation>&amp;Boucles :</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Difficulté :</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Quelconque</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Easy to hard</source>
        <translation>De facile à difficile</translation>
    </message>
    <message>
        <source>Save the book</source>
        <translation>Enregistrer le livre</translation>
    </message>
    <message>
        <source>book.pdf</source>
        <translation>livre.pdf</translation>
    </message>
    <message>
        <source>Making the book...</source>
        <translation>Création du livre...</translation>
    </message>
    <message>
        <source>The book is saved in %1.</source>
        <translation>Le livre est enregistré dans %1.</translation>
    </message>
    <message>
        <source>6 x 9 in</source>
        <translation>6 x 9 po</translation>
    </message>
    <message>
        <source>8 x 10 in</source>
        <translation>8 x 10 po</translation>
    </message>
    <message>
        <source>8.5 x 11 in</source>
        <translation>8,5 x 11 po</translation>
    </message>
    <message>
        <source>Ma&amp;ke a book to print on demand</source>
        <translation>Faire un li&amp;vre à imprimer à la demande</translation>
    </message>
    <message>
        <source>0.125 in on the outer &amp;edges</source>
        <translation>&amp;Zone de fond perdu de 0,125 po sur les bords extérieurs</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Trim size:</source>
        <translation>Format rogné :</translation>
    </message>
    <message>
        <source>Bleed:</source>
        <translation>Fond perdu :</translation>
    </message>
    <message>
        <source>Solutions per page:</source>
        <translation>Solutions par page :</translation>
    </message>
</context>
<context>
    <name>CZelApp</name>
    <message>
        <source>Cannot open %1:
%2.</source>
        <translation>Impossible d&apos;ouvrir %1 :
%2.</translation>
    </message>
</context>
<context>
    <name>CZelDoc</name>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
</context>
<context>
    <name>CZelView</name>
    <message>
        <source>Maze %1</source>
        <translation>Labyrinthe %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Generate size 1 maze
Generate size 1 maze</source>
        <translation>Générer un labyrinthe de taille 1
Générer un labyrinthe de taille 1</translation>
    </message>
    <message>
        <source>Generate size 2 maze
Generate size 2 maze</source>
        <translation>Générer un labyrinthe de taille 2
Générer un labyrinthe de taille 2</translation>
    </message>
    <message>
        <source>Generate size 3 maze
Generate size 3 maze</source>
        <translation>Générer un labyrinthe de taille 3
Générer un labyrinthe de taille 3</translation>
    </message>
    <message>
        <source>Generate size 4 maze
Generate size 4 maze</source>
        <translation>Générer un labyrinthe de taille 4
Générer un labyrinthe de taille 4</translation>
    </message>
    <message>
        <source>Generate size 5 maze
Generate size 5 maze</source>
        <translation>Générer un labyrinthe de taille 5
Générer un labyrinthe de taille 5</translation>
    </message>
    <message>
        <source>Generate size 6 maze
Generate size 6 maze</source>
        <translation>Générer un labyrinthe de taille 6
Générer un labyrinthe de taille 6</translation>
    </message>
    <message>
        <source>Generate size 7 maze
Generate size 7 maze</source>
        <translation>Générer un labyrinthe de taille 7
Générer un labyrinthe de taille 7</translation>
    </message>
    <message>
        <source>Generate size 8 maze
Generate size 8 maze</source>
        <translation>Générer un labyrinthe de taille 8
Générer un labyrinthe de taille 8</translation>
    </message>
    <message>
        <source>Generate size 9 maze
Generate size 9 maze</source>
        <translation>Générer un labyrinthe de taille 9
Générer un labyrinthe de taille 9</translation>
    </message>
    <message>
        <source>Show or hide the solution
Show or hide the solution</source>
        <translation>Afficher ou masquer la solution
Afficher ou masquer la solution</translation>
    </message>
    <message>
        <source>Clear the maze
Clear the maze</source>
        <translation>Effacer le labyrinthe
Effacer le labyrinthe</translation>
    </message>
    <message>
        <source>Show or hide the solution</source>
        <translation>Afficher ou masquer la solution</translation>
    </message>
    <message>
        <source>Generate size 1 maze</source>
        <translation>Générer un labyrinthe de taille 1</translation>
    </message>
    <message>
        <source>Generate size 2 maze</source>
        <translation>Générer un labyrinthe de taille 2</translation>
    </message>
    <message>
        <source>Generate size 3 maze</source>
        <translation>Générer un labyrinthe de taille 3</translation>
    </message>
    <message>
        <source>Generate size 4 maze</source>
        <translation>Générer un labyrinthe de taille 4</translation>
    </message>
    <message>
        <source>Generate size 5 maze</source>
        <translation>Générer un labyrinthe de taille 5</translation>
    </message>
    <message>
        <source>Generate size 6 maze</source>
        <translation>Générer un labyrinthe de taille 6</translation>
    </message>
    <message>
        <source>Generate size 7 maze</source>
        <translation>Générer un labyrinthe de taille 7</translation>
    </message>
    <message>
        <source>Generate size 8 maze</source>
        <translation>Générer un labyrinthe de taille 8</translation>
    </message>
    <message>
        <source>Generate size 9 maze</source>
        <translation>Générer un labyrinthe de taille 9</translation>
    </message>
    <message>
        <source>Clear the maze</source>
        <translation>Effacer le labyrinthe</translation>
    </message>
    <message>
        <source>Display instructions</source>
        <translation>Afficher les instructions</translation>
    </message>
    <message>
        <source>Display terms of use</source>
        <translation>Afficher les conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>Display web page information</source>
        <translation>Afficher les informations sur la page web</translation>
    </message>
    <message>
        <source>Make a maze again from its number, as a worksheet names it
Maze by Number</source>
        <translation>Recréer un labyrinthe à partir de son numéro, tel qu&apos;une fiche le donne
Labyrinthe par numéro</translation>
    </message>
    <message>
        <source>Walk the maze from the centre to the exit with the arrow keys or the mouse
Play the maze</source>
        <translation>Parcourir le labyrinthe du centre à la sortie avec les flèches ou la souris
Jouer le labyrinthe</translation>
    </message>
    <message>
        <source>Draw the maze in black, for black-and-white printers and photocopiers
Black and White</source>
        <translation>Dessiner le labyrinthe en noir, pour les imprimantes et photocopieuses noir et blanc
Noir et blanc</translation>
    </message>
    <message>
        <source>Save the picture as shown as a PNG, SVG or PDF file
Export</source>
        <translation>Enregistrer l&apos;image telle qu&apos;affichée en fichier PNG, SVG ou PDF
Exporter</translation>
    </message>
    <message>
        <source>Make a PDF of several mazes to print, with their answers
Worksheet</source>
        <translation>Créer un PDF de plusieurs labyrinthes à imprimer, avec leurs solutions
Fiche de travail</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistrer le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Changer d&apos;imprimante et d&apos;options d&apos;impression
Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimer le document actif
Imprimer</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Afficher des pages entières
Aperçu avant impression</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Afficher les informations, le numéro de version et le copyright du programme
À propos</translation>
    </message>
    <message>
        <source>Quit the application
Exit</source>
        <translation>Quitter l&apos;application
Quitter</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAJ</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DÉFIL</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Afficher ou masquer la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Afficher ou masquer la barre d&apos;état
Barre d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Enregistrer	Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>&amp;Fiche de travail...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimer...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>&amp;Black and White</source>
        <translation>&amp;Noir et blanc</translation>
    </message>
    <message>
        <source>&amp;Colour by Distance</source>
        <translation>&amp;Couleurs selon la distance</translation>
    </message>
    <message>
        <source>Fill every cell by how far it lies from the start along the passages
Colour by Distance</source>
        <translation>Remplir chaque case selon sa distance au départ le long des couloirs
Couleurs selon la distance</translation>
    </message>
    <message>
        <source>size &amp;1 maze</source>
        <translation>labyrinthe de taille &amp;1</translation>
    </message>
    <message>
        <source>size &amp;2 maze</source>
        <translation>labyrinthe de taille &amp;2</translation>
    </message>
    <message>
        <source>size &amp;3 maze</source>
        <translation>labyrinthe de taille &amp;3</translation>
    </message>
    <message>
        <source>size &amp;4 maze</source>
        <translation>labyrinthe de taille &amp;4</translation>
    </message>
    <message>
        <source>size &amp;5 maze</source>
        <translation>labyrinthe de taille &amp;5</translation>
    </message>
    <message>
        <source>size &amp;6 maze</source>
        <translation>labyrinthe de taille &amp;6</translation>
    </message>
    <message>
        <source>size &amp;7 maze</source>
        <translation>labyrinthe de taille &amp;7</translation>
    </message>
    <message>
        <source>size &amp;8 maze</source>
        <translation>labyrinthe de taille &amp;8</translation>
    </message>
    <message>
        <source>size &amp;9 maze</source>
        <translation>labyrinthe de taille &amp;9</translation>
    </message>
    <message>
        <source>Maze by &amp;Number...</source>
        <translation>Labyrinthe par &amp;numéro...</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Résoudre</translation>
    </message>
    <message>
        <source>&amp;Play	F5</source>
        <translation>&amp;Jouer	F5</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Instructions...</translation>
    </message>
    <message>
        <source>&amp;Terms of use...</source>
        <translation>&amp;Conditions d&apos;utilisation...</translation>
    </message>
    <message>
        <source>&amp;Web Page...</source>
        <translation>Page &amp;Web...</translation>
    </message>
    <message>
        <source>&amp;About Gyrelith...</source>
        <translation>À &amp;propos de Gyrelith...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>&amp;Maze</source>
        <translation>&amp;Labyrinthe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Custom Size...</source>
        <translation>Taille &amp;personnalisée...</translation>
    </message>
    <message>
        <source>Print P&amp;oster...</source>
        <translation>Imprimer un &amp;poster...</translation>
    </message>
    <message>
        <source>Print the maze as a poster over several sheets of paper
Print Poster</source>
        <translation>Imprimer le labyrinthe en poster sur plusieurs feuilles
Imprimer un poster</translation>
    </message>
    <message>
        <source>Show the next few cells of the way out for a moment
Hint</source>
        <translation>Montrer un instant les prochaines cases du chemin de sortie
Indice</translation>
    </message>
    <message>
        <source>Look closer at the middle of the view
Zoom In</source>
        <translation>Regarder de plus près le milieu de la vue
Zoom avant</translation>
    </message>
    <message>
        <source>Look at more of the maze
Zoom Out</source>
        <translation>Voir une plus grande partie du labyrinthe
Zoom arrière</translation>
    </message>
    <message>
        <source>Show the whole maze in the window
Fit</source>
        <translation>Montrer tout le labyrinthe dans la fenêtre
Ajuster</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>Zoom &amp;avant	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>Zoom a&amp;rrière	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Fit	Ctrl+0</source>
        <translation>A&amp;juster	Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Hint	H</source>
        <translation>&amp;Indice	H</translation>
    </message>
    <message>
        <source>Make a maze of any number of rings, from 1 to 1,000
Custom Size</source>
        <translation>Créer un labyrinthe d&apos;un nombre quelconque d&apos;anneaux, de 1 à 1 000
Taille personnalisée</translation>
    </message>
    <message>
        <source>Carve by random walks along the rings, as always
Hunt and kill</source>
        <translation>Creuser par des marches au hasard le long des anneaux, comme toujours
Chasse et mise à mort</translation>
    </message>
    <message>
        <source>Carve long winding corridors with few dead ends
Backtracker</source>
        <translation>Creuser de longs couloirs sinueux avec peu de culs-de-sac
Retour sur trace</translation>
    </message>
    <message>
        <source>Carve many short dead ends and a short route
Prim</source>
        <translation>Creuser beaucoup de courts culs-de-sac et un chemin court
Prim</translation>
    </message>
    <message>
        <source>Carve by opening walls in random order
Kruskal</source>
        <translation>Ouvrir les murs dans un ordre au hasard
Kruskal</translation>
    </message>
    <message>
        <source>Carve so that every possible maze is equally likely
Wilson</source>
        <translation>Creuser de sorte que chaque labyrinthe possible soit également probable
Wilson</translation>
    </message>
    <message>
        <source>Make mazes without loops
No loops</source>
        <translation>Faire des labyrinthes sans boucles
Sans boucles</translation>
    </message>
    <message>
        <source>Open a wall at a quarter of the dead ends
Braid 25 %</source>
        <translation>Ouvrir un mur à un quart des culs-de-sac
Boucles 25 %</translation>
    </message>
    <message>
        <source>Open a wall at half of the dead ends
Braid 50 %</source>
        <translation>Ouvrir un mur à la moitié des culs-de-sac
Boucles 50 %</translation>
    </message>
    <message>
        <source>Open a wall at every dead end
Braid 100 %</source>
        <translation>Ouvrir un mur à chaque cul-de-sac
Boucles 100 %</translation>
    </message>
    <message>
        <source>Show the numbers of the maze beside those of each style
Statistics</source>
        <translation>Montrer les chiffres du labyrinthe à côté de ceux de chaque style
Statistiques</translation>
    </message>
    <message>
        <source>&amp;Hunt and Kill</source>
        <translation>&amp;Chasse et mise à mort</translation>
    </message>
    <message>
        <source>&amp;Backtracker</source>
        <translation>&amp;Retour sur trace</translation>
    </message>
    <message>
        <source>&amp;Prim</source>
        <translation>&amp;Prim</translation>
    </message>
    <message>
        <source>&amp;Kruskal</source>
        <translation>&amp;Kruskal</translation>
    </message>
    <message>
        <source>&amp;Wilson</source>
        <translation>&amp;Wilson</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message>
        <source>&amp;25 %</source>
        <translation>&amp;25 %</translation>
    </message>
    <message>
        <source>&amp;50 %</source>
        <translation>&amp;50 %</translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Style</translation>
    </message>
    <message>
        <source>B&amp;raid</source>
        <translation>&amp;Boucles</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>Colour the cells from dark purple through green to yellow
Viridis</source>
        <translation>Colorer les cellules du violet foncé au jaune en passant par le vert
Viridis</translation>
    </message>
    <message>
        <source>Colour the cells from black through red to pale yellow
Magma</source>
        <translation>Colorer les cellules du noir au jaune pâle en passant par le rouge
Magma</translation>
    </message>
    <message>
        <source>Colour the cells from dark blue to yellow, equally clear to colour-blind eyes
Cividis</source>
        <translation>Colorer les cellules du bleu foncé au jaune, aussi lisibles pour les daltoniens
Cividis</translation>
    </message>
    <message>
        <source>Colour the cells from dark to light grey, for black-and-white printers
Grey</source>
        <translation>Colorer les cellules du gris foncé au gris clair, pour les imprimantes noir et blanc
Gris</translation>
    </message>
    <message>
        <source>&amp;Viridis</source>
        <translation>&amp;Viridis</translation>
    </message>
    <message>
        <source>&amp;Magma</source>
        <translation>&amp;Magma</translation>
    </message>
    <message>
        <source>&amp;Cividis</source>
        <translation>&amp;Cividis</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Gris</translation>
    </message>
    <message>
        <source>Colour &amp;Map</source>
        <translation>&amp;Palette de couleurs</translation>
    </message>
    <message>
        <source>&amp;Out of the Centre</source>
        <translation>&amp;Sortir du centre</translation>
    </message>
    <message>
        <source>Make mazes that lead from the centre out through the outer wall
Out of the centre</source>
        <translation>Faire des labyrinthes qui mènent du centre à travers le mur extérieur
Sortir du centre</translation>
    </message>
    <message>
        <source>&amp;Into the Centre</source>
        <translation>&amp;Entrer au centre</translation>
    </message>
    <message>
        <source>Make mazes that lead from a gap in the outer wall into the centre
Into the centre</source>
        <translation>Faire des labyrinthes qui mènent d&apos;une ouverture du mur extérieur au centre
Entrer au centre</translation>
    </message>
    <message>
        <source>&amp;Across</source>
        <translation>&amp;Traverser</translation>
    </message>
    <message>
        <source>Make mazes that lead in through one gap of the outer wall and out through another
Across</source>
        <translation>Faire des labyrinthes où l&apos;on entre par une ouverture du mur extérieur et sort par une autre
Traverser</translation>
    </message>
    <message>
        <source>At the &amp;Top</source>
        <translation>En &amp;haut</translation>
    </message>
    <message>
        <source>Put the gap in the outer wall at the top
Exit at the top</source>
        <translation>Mettre l&apos;ouverture du mur extérieur en haut
Sortie en haut</translation>
    </message>
    <message>
        <source>&amp;Farthest</source>
        <translation>Le plus &amp;loin</translation>
    </message>
    <message>
        <source>Put the gap where the route through the maze is longest
Farthest exit</source>
        <translation>Mettre l&apos;ouverture là où le chemin à travers le labyrinthe est le plus long
Sortie la plus loin</translation>
    </message>
    <message>
        <source>&amp;1</source>
        <translation>&amp;1</translation>
    </message>
    <message>
        <source>&amp;2</source>
        <translation>&amp;2</translation>
    </message>
    <message>
        <source>&amp;3</source>
        <translation>&amp;3</translation>
    </message>
    <message>
        <source>&amp;4</source>
        <translation>&amp;4</translation>
    </message>
    <message>
        <source>One gap in the outer wall
1 entrance</source>
        <translation>Une ouverture dans le mur extérieur
1 entrée</translation>
    </message>
    <message>
        <source>Two gaps in the outer wall, of which one leads to the centre
2 entrances</source>
        <translation>Deux ouvertures dans le mur extérieur, dont une mène au centre
2 entrées</translation>
    </message>
    <message>
        <source>Three gaps in the outer wall, of which one leads to the centre
3 entrances</source>
        <translation>Trois ouvertures dans le mur extérieur, dont une mène au centre
3 entrées</translation>
    </message>
    <message>
        <source>Four gaps in the outer wall, of which one leads to the centre
4 entrances</source>
        <translation>Quatre ouvertures dans le mur extérieur, dont une mène au centre
4 entrées</translation>
    </message>
    <message>
        <source>R&amp;oute</source>
        <translation>Par&amp;cours</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>So&amp;rtie</translation>
    </message>
    <message>
        <source>En&amp;trances</source>
        <translation>&amp;Entrées</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Difficulté</translation>
    </message>
    <message>
        <source>&amp;Any</source>
        <translation>&amp;Quelconque</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>Make each maze from its seed alone
Any difficulty</source>
        <translation>Créer chaque labyrinthe à partir de son seul numéro
Difficulté quelconque</translation>
    </message>
    <message>
        <source>Make the maze that is easier than nine in ten of its kind
Easy</source>
        <translation>Créer le labyrinthe plus facile que neuf sur dix de son genre
Facile</translation>
    </message>
    <message>
        <source>Make a maze as hard as the middle of its kind
Medium</source>
        <translation>Créer un labyrinthe aussi difficile que le milieu de son genre
Moyen</translation>
    </message>
    <message>
        <source>Make the maze that is harder than nine in ten of its kind
Hard</source>
        <translation>Créer le labyrinthe plus difficile que neuf sur dix de son genre
Difficile</translation>
    </message>
</context>
<context>
    <name>CustomSizeDialog</name>
    <message>
        <source>Custom Size</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>Rings of cells (%1 to %2):</source>
        <translation>Anneaux de cellules (%1 à %2) :</translation>
    </message>
    <message>
        <source>Type a number of rings of cells from %1 to %2.</source>
        <translation>Saisissez un nombre d&apos;anneaux de cellules de %1 à %2.</translation>
    </message>
    <message>
        <source>%1 is not a whole number. Type the rings of cells in digits, such as 60.</source>
        <translation>%1 n&apos;est pas un nombre entier. Saisissez les anneaux de cellules en chiffres, par exemple 60.</translation>
    </message>
    <message>
        <source>%1 is too few: a maze has %2 to %3 rings of cells.</source>
        <translation>%1, c&apos;est trop peu : un labyrinthe a de %2 à %3 anneaux de cellules.</translation>
    </message>
    <message>
        <source>%1 is too many: a maze has %2 to %3 rings of cells.</source>
        <translation>%1, c&apos;est trop : un labyrinthe a de %2 à %3 anneaux de cellules.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The picture could not be exported to %1.

%2</source>
        <translation>L&apos;image n&apos;a pas pu être exportée vers %1.

%2</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Patientez...</translation>
    </message>
    <message>
        <source>There is no memory for the picture.</source>
        <translation>Il n&apos;y a pas assez de mémoire pour l&apos;image.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.

%2</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans %1.

%2</translation>
    </message>
    <message>
        <source>STL model to 3D-print (*.stl)</source>
        <translation>Modèle STL pour impression 3D (*.stl)</translation>
    </message>
    <message>
        <source>3MF model to 3D-print (*.3mf)</source>
        <translation>Modèle 3MF pour impression 3D (*.3mf)</translation>
    </message>
    <message>
        <source>G-code for pen plotters (*.gcode)</source>
        <translation>G-code pour traceurs à stylo (*.gcode)</translation>
    </message>
    <message>
        <source>DXF drawing for laser cutters (*.dxf)</source>
        <translation>Dessin DXF pour découpeuses laser (*.dxf)</translation>
    </message>
    <message>
        <source>Web page to play in a browser (*.html)</source>
        <translation>Page web à jouer dans un navigateur (*.html)</translation>
    </message>
    <message>
        <source>The file could not be exported to %1.

%2</source>
        <translation>Le fichier n’a pas pu être exporté vers %1.

%2</translation>
    </message>
    <message>
        <source>The model could not be exported to %1.

%2</source>
        <translation>Le modèle n&apos;a pas pu être exporté vers %1.

%2</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Gyrelith Instructions</source>
        <translation>Instructions de Gyrelith</translation>
    </message>
    <message>
        <source>This is a program that draws gyreliths.
It draws a different maze each time.

Pick a number under the Generate menu or
click one of the number buttons on the tool
bar to create a maze of a particular size.

You can resize the window by dragging the
border with the mouse.  The maze will shrink      
or expand to fit the window.

Click File&gt;Print to make a printout on paper.
Then, using a crayon or a colored pencil, find
the path from the starting point at the center
to the exit at the top.

Click File&gt;Save to save the image to a file.

If you want the program to solve the maze
for you, click on the Maze&gt;Solve menu or
the striped button on the toolbar.</source>
        <translation>Ce programme dessine des gyrelithes,
un labyrinthe différent à chaque fois.

Choisissez un nombre dans le menu Générer
ou cliquez sur l&apos;un des boutons numérotés de
la barre d&apos;outils pour créer un labyrinthe
de la taille voulue.

Vous pouvez redimensionner la fenêtre en
faisant glisser son bord avec la souris. Le
labyrinthe rétrécit ou s&apos;agrandit à sa mesure.

Cliquez sur Fichier&gt;Imprimer pour l&apos;imprimer
sur papier. Puis, avec une craie grasse ou un
crayon de couleur, trouvez le chemin du point
de départ au centre jusqu&apos;à la sortie en haut.

Cliquez sur Fichier&gt;Enregistrer pour enregistrer
l&apos;image dans un fichier.

Pour que le programme résolve le labyrinthe
à votre place, cliquez sur Labyrinthe&gt;Résoudre
ou sur le bouton rayé de la barre d&apos;outils.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>We try our best to create a reliable program,
but it is impossible to anticipate all situations.
We are not responsible for direct or indirect
damages caused by your using this program.

The maze pictures that this program makes are yours:
you may print, copy, publish and sell them for any
purpose without paying a royalty.</source>
        <translation>Nous faisons de notre mieux pour créer un programme fiable,
mais il est impossible de prévoir toutes les situations.
Nous ne sommes pas responsables des dommages directs
ou indirects causés par l&apos;utilisation de ce programme.

Les images de labyrinthes créées par ce programme vous appartiennent :
vous pouvez les imprimer, les copier, les publier et les vendre
à toutes fins sans payer de redevance.</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Page web</translation>
    </message>
    <message>
        <source>Please click the Web Browser button to visit the Gyrelith web page and check the availability of version upgrades or download other shareware. 
No private information willl be transmitted.</source>
        <translation>Cliquez sur le bouton Navigateur pour visiter la page web de Gyrelith, vérifier la disponibilité de nouvelles versions ou télécharger d&apos;autres partagiciels. 
Aucune information privée ne sera transmise.</translation>
    </message>
    <message>
        <source>Please email questions or comments to:</source>
        <translation>Questions ou commentaires à :</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 is not a web address.
Only addresses that start with http:// or https:// are opened.</source>
        <translation>%1 n&apos;est pas une adresse web.
Seules les adresses commençant par http:// ou https:// sont ouvertes.</translation>
    </message>
    <message>
        <source>Please type a web address that starts with http:// or https://.</source>
        <translation>Tapez une adresse web commençant par http:// ou https://.</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1.</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour ouvrir %1.</translation>
    </message>
    <message>
        <source>About Gyrelith</source>
        <translation>À propos de Gyrelith</translation>
    </message>
    <message>
        <source>Gyrelith Version %1</source>
        <translation>Gyrelith version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MazeNumberDialog</name>
    <message>
        <source>Maze by Number</source>
        <translation>Labyrinthe par numéro</translation>
    </message>
    <message>
        <source>The maze&apos;s number, as under a printed maze (size-seed, such as 5-1234, or rRINGS-seed, such as r30-77):</source>
        <translation>Le numéro du labyrinthe, comme sous un labyrinthe imprimé (taille-graine, par exemple 5-1234, ou rANNEAUX-graine, par exemple r30-77) :</translation>
    </message>
    <message>
        <source>%1 is not a maze number. Give the size, a dash and the seed, such as 5-1234, or r and the rings of cells (1 to %2), a dash and the seed, such as r30-77.</source>
        <translation>%1 n&apos;est pas un numéro de labyrinthe. Indiquez la taille, un tiret et la graine, par exemple 5-1234, ou r et le nombre d&apos;anneaux de cellules (1 à %2), un tiret et la graine, par exemple r30-77.</translation>
    </message>
</context>
<context>
    <name>ModelFineness</name>
    <message>
        <source>walls %1 mm and passages %2 mm wide, less than %3 mm and %4 mm</source>
        <translation>murs de %1 mm et passages de %2 mm de large, moins de %3 mm et %4 mm</translation>
    </message>
    <message>
        <source>walls %1 mm wide, less than %2 mm</source>
        <translation>murs de %1 mm de large, moins de %2 mm</translation>
    </message>
    <message>
        <source>passages %1 mm wide, less than %2 mm</source>
        <translation>passages de %1 mm de large, moins de %2 mm</translation>
    </message>
    <message>
        <source>this maze is too fine to print %1 mm across: %2; it prints %3 mm across or more (--diameter %3)</source>
        <translation>ce labyrinthe est trop fin pour être imprimé sur %1 mm de large : %2 ; il s&apos;imprime sur %3 mm de large ou plus (--diameter %3)</translation>
    </message>
    <message>
        <source>this maze is too fine to print %1 mm across: %2; no model up to %3 mm across prints it</source>
        <translation>ce labyrinthe est trop fin pour être imprimé sur %1 mm de large : %2 ; aucun modèle jusqu&apos;à %3 mm de large ne l&apos;imprime</translation>
    </message>
</context>
<context>
    <name>PlayOverlay</name>
    <message>
        <source>1 move</source>
        <translation>1 coup</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 coups</translation>
    </message>
    <message>
        <source>Playing: %1, %2</source>
        <translation>Partie en cours : %1, %2</translation>
    </message>
    <message>
        <source>Solved in %1 with %2</source>
        <translation>Résolu en %1 avec %2</translation>
    </message>
    <message>
        <source>Solved in %1 with %2 and %3</source>
        <translation>Résolu en %1 avec %2 et %3</translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 indice</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 indices</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Nouveau record !</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Meilleur temps : %1</translation>
    </message>
</context>
<context>
    <name>PointerDistance</name>
    <message>
        <source>The start cell (farthest: %L1)</source>
        <translation>La cellule de départ (la plus lointaine : %L1)</translation>
    </message>
    <message>
        <source>Distance from the start: 1 cell (farthest: %L1)</source>
        <translation>Distance depuis le départ : 1 cellule (la plus lointaine : %L1)</translation>
    </message>
    <message>
        <source>Distance from the start: %L1 cells (farthest: %L2)</source>
        <translation>Distance depuis le départ : %L1 cellules (la plus lointaine : %L2)</translation>
    </message>
</context>
<context>
    <name>PrintSession</name>
    <message>
        <source>There is no printer to print on.

Set up a printer on this computer, then try again.</source>
        <translation>Il n&apos;y a aucune imprimante sur laquelle imprimer.

Configurez une imprimante sur cet ordinateur, puis réessayez.</translation>
    </message>
    <message>
        <source>Printing on %1 could not start.</source>
        <translation>L&apos;impression sur %1 n&apos;a pas pu commencer.</translation>
    </message>
    <message>
        <source>Printing on %1 failed.</source>
        <translation>L&apos;impression sur %1 a échoué.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings could not be saved to %1: %2</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés dans %1 : %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
</context>
<context>
    <name>CPosterDlg</name>
    <message>
        <source>Print Poster</source>
        <translation>Poster drucken</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 mm)</source>
        <translation>%1 (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Poster &amp;size:</source>
        <translation>Poster&amp;größe:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>&amp;Overlap of the sheets:</source>
        <translation>Über&amp;lappung der Blätter:</translation>
    </message>
    <message>
        <source>The poster cannot be printed: %1.</source>
        <translation>Das Poster kann nicht gedruckt werden: %1.</translation>
    </message>
    <message>
        <source>The poster could not be written to %1: %2</source>
        <translation>Das Poster konnte nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no PDF was made</source>
        <translation>es entstand keine PDF-Datei</translation>
    </message>
    <message>
        <source>Printing the poster on %1 failed.</source>
        <translation>Der Druck des Posters auf %1 ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>CStatisticsDlg</name>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Sackgassen</translation>
    </message>
    <message>
        <source>Dead ends, share of the cells</source>
        <translation>Sackgassen, Anteil der Zellen</translation>
    </message>
    <message>
        <source>Route, cells</source>
        <translation>Weg, Zellen</translation>
    </message>
    <message>
        <source>Route, share of the cells</source>
        <translation>Weg, Anteil der Zellen</translation>
    </message>
    <message>
        <source>Forks on the route</source>
        <translation>Abzweigungen am Weg</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Schleifen</translation>
    </message>
    <message>
        <source>Longest route, cells</source>
        <translation>Längster Weg, Zellen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Beside it, the mean of %1 mazes of its size for each style, braided %2 %.</source>
        <translation>Daneben der Mittelwert von %1 Labyrinthen seiner Größe für jeden Stil, zu %2 % verflochten.</translation>
    </message>
    <message>
        <source>Beside it, the mean of %1 mazes of its size for each style.</source>
        <translation>Daneben der Mittelwert von %1 Labyrinthen seiner Größe für jeden Stil.</translation>
    </message>
    <message>
        <source>Difficulty score</source>
        <translation>Schwierigkeitswert</translation>
    </message>
    <message>
        <source>Turns on the route</source>
        <translation>Wechsel auf dem Weg</translation>
    </message>
    <message>
        <source>Decisions on the route</source>
        <translation>Entscheidungen auf dem Weg</translation>
    </message>
    <message>
        <source>Cells off the route</source>
        <translation>Zellen abseits des Wegs</translation>
    </message>
    <message>
        <source>Random walker&apos;s steps</source>
        <translation>Schritte eines Zufallsgängers</translation>
    </message>
    <message>
        <source>The difficulty score is a model of the effort a maze asks, not a measured solving time.</source>
        <translation>Der Schwierigkeitswert ist ein Modell der Mühe, die ein Labyrinth verlangt, keine gemessene Lösungszeit.</translation>
    </message>
</context>
<context>
    <name>CWorksheetDlg</name>
    <message>
        <source>Worksheet</source>
        <translation>Arbeitsblatt</translation>
    </message>
    <message>
        <source>size %1 (%2 rings)</source>
        <translation>Größe %1 (%2 Ringe)</translation>
    </message>
    <message>
        <source>random</source>
        <translation>zufällig</translation>
    </message>
    <message>
        <source>&amp;Answer pages after the mazes</source>
        <translation>&amp;Lösungsseiten nach den Labyrinthen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Dick</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Maze &amp;size:</source>
        <translation>Labyrinth&amp;größe:</translation>
    </message>
    <message>
        <source>&amp;First maze number:</source>
        <translation>Nummer des ersten La&amp;byrinths:</translation>
    </message>
    <message>
        <source>Mazes &amp;per page:</source>
        <translation>Labyrinthe &amp;je Seite:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Name &amp;line:</source>
        <translation>&amp;Namenszeile:</translation>
    </message>
    <message>
        <source>&amp;Ink:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Line &amp;weight:</source>
        <translation>&amp;Strichstärke:</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>Pa&amp;pier:</translation>
    </message>
    <message>
        <source>&amp;Make...</source>
        <translation>&amp;Erstellen...</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>Arbeitsblatt speichern</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation>arbeitsblatt.pdf</translation>
    </message>
    <message>
        <source>Making the worksheet...</source>
        <translation>Arbeitsblatt wird erstellt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>The worksheet could not be saved to %1.

%2</source>
        <translation>Das Arbeitsblatt ließ sich nicht in %1 speichern.

%2</translation>
    </message>
    <message>
        <source>The worksheet is saved in %1.</source>
        <translation>Das Arbeitsblatt ist in %1 gespeichert.</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 Seite</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 Seiten</translation>
    </message>
    <message>
        <source>, starting with maze %1.</source>
        <translation>, beginnend mit Labyrinth %1.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>No program could be found to open %1.</source>
        <translation>Es fand sich kein Programm, das %1 öffnen kann.</translation>
    </message>
    <message>
        <source>Number of ma&amp;zes:</source>
        <translation>&amp;Anzahl Labyrinthe:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source> rings</source>
        <translation> Ringe</translation>
    </message>
    <message>
        <source>Ri&amp;ngs of cells:</source>
        <translation>&amp;Zellringe:</translation>
    </message>
    <message>
        <source>The number of the first maze, 0 to 4294967295; the others follow it. The same number makes the same mazes again. Leave it empty for new mazes. A maze&apos;s name, such as 5-1234-wilson, gives its size, style and braid too.</source>
        <translation>Die Nummer des ersten Labyrinths, 0 bis 4294967295; die anderen folgen ihr. Dieselbe Nummer ergibt dieselben Labyrinthe. Leer lassen für neue Labyrinthe. Der Name eines Labyrinths wie 5-1234-wilson gibt auch Größe, Stil und Schleifen vor.</translation>
    </message>
    <message>
        <source>St&amp;yle:</source>
        <translation>St&amp;il:</translation>
    </message>
    <message>
        <source>&amp;Braid:</source>
        <translation>Sc&amp;hleifen:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>Sch&amp;wierigkeit:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Easy to hard</source>
        <translation>Leicht bis schwer</translation>
    </message>
    <message>
        <source>Save the book</source>
        <translation>Buch speichern</translation>
    </message>
    <message>
        <source>book.pdf</source>
        <translation>buch.pdf</translation>
    </message>
    <message>
        <source>Making the book...</source>
        <translation>Buch wird erstellt...</translation>
    </message>
    <message>
        <source>The book is saved in %1.</source>
        <translation>Das Buch ist in %1 gespeichert.</translation>
    </message>
    <message>
        <source>6 x 9 in</source>
        <translation>6 x 9 Zoll</translation>
    </message>
    <message>
        <source>8 x 10 in</source>
        <translation>8 x 10 Zoll</translation>
    </message>
    <message>
        <source>8.5 x 11 in</source>
        <translation>8,5 x 11 Zoll</translation>
    </message>
    <message>
        <source>Ma&amp;ke a book to print on demand</source>
        <translation>Buch für den Druck auf Bestellung &amp;machen</translation>
    </message>
    <message>
        <source>0.125 in on the outer &amp;edges</source>
        <translation>0,125 Zoll an den äußeren &amp;Rändern</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Trim size:</source>
        <translation>Endformat:</translation>
    </message>
    <message>
        <source>Bleed:</source>
        <translation>Anschnitt:</translation>
    </message>
    <message>
        <source>Solutions per page:</source>
        <translation>Lösungen pro Seite:</translation>
    </message>
</context>
<context>
    <name>CZelApp</name>
    <message>
        <source>Cannot open %1:
%2.</source>
        <translation>%1 lässt sich nicht öffnen:
%2.</translation>
    </message>
</context>
<context>
    <name>CZelDoc</name>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
</context>
<context>
    <name>CZelView</name>
    <message>
        <source>Maze %1</source>
        <translation>Labyrinth %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Generate size 1 maze
Generate size 1 maze</source>
        <translation>Labyrinth der Größe 1 erzeugen
Labyrinth der Größe 1 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 2 maze
Generate size 2 maze</source>
        <translation>Labyrinth der Größe 2 erzeugen
Labyrinth der Größe 2 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 3 maze
Generate size 3 maze</source>
        <translation>Labyrinth der Größe 3 erzeugen
Labyrinth der Größe 3 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 4 maze
Generate size 4 maze</source>
        <translation>Labyrinth der Größe 4 erzeugen
Labyrinth der Größe 4 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 5 maze
Generate size 5 maze</source>
        <translation>Labyrinth der Größe 5 erzeugen
Labyrinth der Größe 5 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 6 maze
Generate size 6 maze</source>
        <translation>Labyrinth der Größe 6 erzeugen
Labyrinth der Größe 6 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 7 maze
Generate size 7 maze</source>
        <translation>Labyrinth der Größe 7 erzeugen
Labyrinth der Größe 7 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 8 maze
Generate size 8 maze</source>
        <translation>Labyrinth der Größe 8 erzeugen
Labyrinth der Größe 8 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 9 maze
Generate size 9 maze</source>
        <translation>Labyrinth der Größe 9 erzeugen
Labyrinth der Größe 9 erzeugen</translation>
    </message>
    <message>
        <source>Show or hide the solution
Show or hide the solution</source>
        <translation>Lösung zeigen oder verbergen
Lösung zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Clear the maze
Clear the maze</source>
        <translation>Labyrinth leeren
Labyrinth leeren</translation>
    </message>
    <message>
        <source>Show or hide the solution</source>
        <translation>Lösung zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Generate size 1 maze</source>
        <translation>Labyrinth der Größe 1 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 2 maze</source>
        <translation>Labyrinth der Größe 2 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 3 maze</source>
        <translation>Labyrinth der Größe 3 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 4 maze</source>
        <translation>Labyrinth der Größe 4 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 5 maze</source>
        <translation>Labyrinth der Größe 5 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 6 maze</source>
        <translation>Labyrinth der Größe 6 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 7 maze</source>
        <translation>Labyrinth der Größe 7 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 8 maze</source>
        <translation>Labyrinth der Größe 8 erzeugen</translation>
    </message>
    <message>
        <source>Generate size 9 maze</source>
        <translation>Labyrinth der Größe 9 erzeugen</translation>
    </message>
    <message>
        <source>Clear the maze</source>
        <translation>Labyrinth leeren</translation>
    </message>
    <message>
        <source>Display instructions</source>
        <translation>Anleitung anzeigen</translation>
    </message>
    <message>
        <source>Display terms of use</source>
        <translation>Nutzungsbedingungen anzeigen</translation>
    </message>
    <message>
        <source>Display web page information</source>
        <translation>Angaben zur Webseite anzeigen</translation>
    </message>
    <message>
        <source>Make a maze again from its number, as a worksheet names it
Maze by Number</source>
        <translation>Ein Labyrinth aus seiner Nummer neu erzeugen, wie ein Arbeitsblatt sie nennt
Labyrinth nach Nummer</translation>
    </message>
    <message>
        <source>Walk the maze from the centre to the exit with the arrow keys or the mouse
Play the maze</source>
        <translation>Mit den Pfeiltasten oder der Maus von der Mitte zum Ausgang gehen
Labyrinth spielen</translation>
    </message>
    <message>
        <source>Draw the maze in black, for black-and-white printers and photocopiers
Black and White</source>
        <translation>Labyrinth schwarz zeichnen, für Schwarzweißdrucker und Kopierer
Schwarzweiß</translation>
    </message>
    <message>
        <source>Save the picture as shown as a PNG, SVG or PDF file
Export</source>
        <translation>Das Bild wie angezeigt als PNG-, SVG- oder PDF-Datei speichern
Exportieren</translation>
    </message>
    <message>
        <source>Make a PDF of several mazes to print, with their answers
Worksheet</source>
        <translation>Ein PDF mit mehreren Labyrinthen zum Drucken erstellen, mit Lösungen
Arbeitsblatt</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Aktives Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Drucker und Druckoptionen ändern
Druckereinrichtung</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Aktives Dokument drucken
Drucken</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Ganze Seiten anzeigen
Seitenansicht</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programminformationen, Versionsnummer und Copyright anzeigen
Info</translation>
    </message>
    <message>
        <source>Quit the application
Exit</source>
        <translation>Anwendung beenden
Beenden</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Symbolleiste zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Statusleiste zeigen oder verbergen
Statusleiste umschalten</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Strg+S</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>&amp;Arbeitsblatt...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Strg+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seitenansi&amp;cht</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Druckerein&amp;richtung...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Status&amp;leiste</translation>
    </message>
    <message>
        <source>&amp;Black and White</source>
        <translation>Schwarz&amp;weiß</translation>
    </message>
    <message>
        <source>&amp;Colour by Distance</source>
        <translation>&amp;Farben nach Entfernung</translation>
    </message>
    <message>
        <source>Fill every cell by how far it lies from the start along the passages
Colour by Distance</source>
        <translation>Jede Zelle danach füllen, wie weit sie vom Start entlang der Gänge liegt
Farben nach Entfernung</translation>
    </message>
    <message>
        <source>size &amp;1 maze</source>
        <translation>Labyrinth der Größe &amp;1</translation>
    </message>
    <message>
        <source>size &amp;2 maze</source>
        <translation>Labyrinth der Größe &amp;2</translation>
    </message>
    <message>
        <source>size &amp;3 maze</source>
        <translation>Labyrinth der Größe &amp;3</translation>
    </message>
    <message>
        <source>size &amp;4 maze</source>
        <translation>Labyrinth der Größe &amp;4</translation>
    </message>
    <message>
        <source>size &amp;5 maze</source>
        <translation>Labyrinth der Größe &amp;5</translation>
    </message>
    <message>
        <source>size &amp;6 maze</source>
        <translation>Labyrinth der Größe &amp;6</translation>
    </message>
    <message>
        <source>size &amp;7 maze</source>
        <translation>Labyrinth der Größe &amp;7</translation>
    </message>
    <message>
        <source>size &amp;8 maze</source>
        <translation>Labyrinth der Größe &amp;8</translation>
    </message>
    <message>
        <source>size &amp;9 maze</source>
        <translation>Labyrinth der Größe &amp;9</translation>
    </message>
    <message>
        <source>Maze by &amp;Number...</source>
        <translation>Labyrinth nach &amp;Nummer...</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>&amp;Play	F5</source>
        <translation>&amp;Spielen	F5</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Anleitung...</translation>
    </message>
    <message>
        <source>&amp;Terms of use...</source>
        <translation>&amp;Nutzungsbedingungen...</translation>
    </message>
    <message>
        <source>&amp;Web Page...</source>
        <translation>&amp;Webseite...</translation>
    </message>
    <message>
        <source>&amp;About Gyrelith...</source>
        <translation>&amp;Über Gyrelith...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>&amp;Maze</source>
        <translation>&amp;Labyrinth</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Custom Size...</source>
        <translation>&amp;Eigene Größe...</translation>
    </message>
    <message>
        <source>Print P&amp;oster...</source>
        <translation>&amp;Poster drucken...</translation>
    </message>
    <message>
        <source>Print the maze as a poster over several sheets of paper
Print Poster</source>
        <translation>Das Labyrinth als Poster über mehrere Blätter drucken
Poster drucken</translation>
    </message>
    <message>
        <source>Show the next few cells of the way out for a moment
Hint</source>
        <translation>Die nächsten Zellen des Wegs nach draußen kurz zeigen
Tipp</translation>
    </message>
    <message>
        <source>Look closer at the middle of the view
Zoom In</source>
        <translation>Die Mitte der Ansicht näher ansehen
Vergrößern</translation>
    </message>
    <message>
        <source>Look at more of the maze
Zoom Out</source>
        <translation>Mehr vom Labyrinth sehen
Verkleinern</translation>
    </message>
    <message>
        <source>Show the whole maze in the window
Fit</source>
        <translation>Das ganze Labyrinth im Fenster zeigen
Einpassen</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>&amp;Vergrößern	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>Ver&amp;kleinern	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Fit	Ctrl+0</source>
        <translation>&amp;Einpassen	Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Hint	H</source>
        <translation>&amp;Tipp	H</translation>
    </message>
    <message>
        <source>Make a maze of any number of rings, from 1 to 1,000
Custom Size</source>
        <translation>Ein Labyrinth mit beliebig vielen Ringen erzeugen, von 1 bis 1.000
Eigene Größe</translation>
    </message>
    <message>
        <source>Carve by random walks along the rings, as always
Hunt and kill</source>
        <translation>Mit Zufallswegen entlang der Ringe graben, wie bisher
Jagen und Töten</translation>
    </message>
    <message>
        <source>Carve long winding corridors with few dead ends
Backtracker</source>
        <translation>Lange gewundene Gänge mit wenigen Sackgassen graben
Rückverfolgung</translation>
    </message>
    <message>
        <source>Carve many short dead ends and a short route
Prim</source>
        <translation>Viele kurze Sackgassen und einen kurzen Weg graben
Prim</translation>
    </message>
    <message>
        <source>Carve by opening walls in random order
Kruskal</source>
        <translation>Wände in zufälliger Reihenfolge öffnen
Kruskal</translation>
    </message>
    <message>
        <source>Carve so that every possible maze is equally likely
Wilson</source>
        <translation>So graben, dass jedes mögliche Labyrinth gleich wahrscheinlich ist
Wilson</translation>
    </message>
    <message>
        <source>Make mazes without loops
No loops</source>
        <translation>Labyrinthe ohne Schleifen erzeugen
Keine Schleifen</translation>
    </message>
    <message>
        <source>Open a wall at a quarter of the dead ends
Braid 25 %</source>
        <translation>An einem Viertel der Sackgassen eine Wand öffnen
Schleifen 25 %</translation>
    </message>
    <message>
        <source>Open a wall at half of the dead ends
Braid 50 %</source>
        <translation>An der Hälfte der Sackgassen eine Wand öffnen
Schleifen 50 %</translation>
    </message>
    <message>
        <source>Open a wall at every dead end
Braid 100 %</source>
        <translation>An jeder Sackgasse eine Wand öffnen
Schleifen 100 %</translation>
    </message>
    <message>
        <source>Show the numbers of the maze beside those of each style
Statistics</source>
        <translation>Die Zahlen des Labyrinths neben denen jedes Stils zeigen
Statistik</translation>
    </message>
    <message>
        <source>&amp;Hunt and Kill</source>
        <translation>&amp;Jagen und Töten</translation>
    </message>
    <message>
        <source>&amp;Backtracker</source>
        <translation>&amp;Rückverfolgung</translation>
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
        <translation>&amp;Keine</translation>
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
        <translation>&amp;Stil</translation>
    </message>
    <message>
        <source>B&amp;raid</source>
        <translation>Sch&amp;leifen</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>Stat&amp;istik...</translation>
    </message>
    <message>
        <source>Colour the cells from dark purple through green to yellow
Viridis</source>
        <translation>Die Zellen von Dunkelviolett über Grün bis Gelb färben
Viridis</translation>
    </message>
    <message>
        <source>Colour the cells from black through red to pale yellow
Magma</source>
        <translation>Die Zellen von Schwarz über Rot bis Blassgelb färben
Magma</translation>
    </message>
    <message>
        <source>Colour the cells from dark blue to yellow, equally clear to colour-blind eyes
Cividis</source>
        <translation>Die Zellen von Dunkelblau bis Gelb färben, auch für farbenblinde Augen gut zu unterscheiden
Cividis</translation>
    </message>
    <message>
        <source>Colour the cells from dark to light grey, for black-and-white printers
Grey</source>
        <translation>Die Zellen von Dunkel- bis Hellgrau färben, für Schwarzweißdrucker
Grau</translation>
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
        <translation>&amp;Grau</translation>
    </message>
    <message>
        <source>Colour &amp;Map</source>
        <translation>Farb&amp;palette</translation>
    </message>
    <message>
        <source>&amp;Out of the Centre</source>
        <translation>&amp;Aus der Mitte hinaus</translation>
    </message>
    <message>
        <source>Make mazes that lead from the centre out through the outer wall
Out of the centre</source>
        <translation>Labyrinthe machen, die aus der Mitte durch die Außenmauer hinausführen
Aus der Mitte hinaus</translation>
    </message>
    <message>
        <source>&amp;Into the Centre</source>
        <translation>&amp;In die Mitte</translation>
    </message>
    <message>
        <source>Make mazes that lead from a gap in the outer wall into the centre
Into the centre</source>
        <translation>Labyrinthe machen, die von einer Lücke in der Außenmauer in die Mitte führen
In die Mitte</translation>
    </message>
    <message>
        <source>&amp;Across</source>
        <translation>&amp;Quer hindurch</translation>
    </message>
    <message>
        <source>Make mazes that lead in through one gap of the outer wall and out through another
Across</source>
        <translation>Labyrinthe machen, die durch eine Lücke der Außenmauer hinein- und durch eine andere hinausführen
Quer hindurch</translation>
    </message>
    <message>
        <source>At the &amp;Top</source>
        <translation>&amp;Oben</translation>
    </message>
    <message>
        <source>Put the gap in the outer wall at the top
Exit at the top</source>
        <translation>Die Lücke in der Außenmauer oben lassen
Ausgang oben</translation>
    </message>
    <message>
        <source>&amp;Farthest</source>
        <translation>Am &amp;weitesten</translation>
    </message>
    <message>
        <source>Put the gap where the route through the maze is longest
Farthest exit</source>
        <translation>Die Lücke dort öffnen, wo der Weg durch das Labyrinth am längsten ist
Ausgang am weitesten</translation>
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
        <translation>Eine Lücke in der Außenmauer
1 Eingang</translation>
    </message>
    <message>
        <source>Two gaps in the outer wall, of which one leads to the centre
2 entrances</source>
        <translation>Zwei Lücken in der Außenmauer, von denen eine zur Mitte führt
2 Eingänge</translation>
    </message>
    <message>
        <source>Three gaps in the outer wall, of which one leads to the centre
3 entrances</source>
        <translation>Drei Lücken in der Außenmauer, von denen eine zur Mitte führt
3 Eingänge</translation>
    </message>
    <message>
        <source>Four gaps in the outer wall, of which one leads to the centre
4 entrances</source>
        <translation>Vier Lücken in der Außenmauer, von denen eine zur Mitte führt
4 Eingänge</translation>
    </message>
    <message>
        <source>R&amp;oute</source>
        <translation>&amp;Route</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Ausgang</translation>
    </message>
    <message>
        <source>En&amp;trances</source>
        <translation>Ein&amp;gänge</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>Sch&amp;wierigkeit</translation>
    </message>
    <message>
        <source>&amp;Any</source>
        <translation>&amp;Beliebig</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>Make each maze from its seed alone
Any difficulty</source>
        <translation>Jedes Labyrinth allein aus seiner Zahl erzeugen
Beliebige Schwierigkeit</translation>
    </message>
    <message>
        <source>Make the maze that is easier than nine in ten of its kind
Easy</source>
        <translation>Das Labyrinth erzeugen, das leichter ist als neun von zehn seiner Art
Leicht</translation>
    </message>
    <message>
        <source>Make a maze as hard as the middle of its kind
Medium</source>
        <translation>Ein Labyrinth so schwer wie die Mitte seiner Art erzeugen
Mittel</translation>
    </message>
    <message>
        <source>Make the maze that is harder than nine in ten of its kind
Hard</source>
        <translation>Das Labyrinth erzeugen, das schwerer ist als neun von zehn seiner Art
Schwer</translation>
    </message>
</context>
<context>
    <name>CustomSizeDialog</name>
    <message>
        <source>Custom Size</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source>Rings of cells (%1 to %2):</source>
        <translation>Zellringe (%1 bis %2):</translation>
    </message>
    <message>
        <source>Type a number of rings of cells from %1 to %2.</source>
        <translation>Geben Sie eine Zahl von Zellringen von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>%1 is not a whole number. Type the rings of cells in digits, such as 60.</source>
        <translation>%1 ist keine ganze Zahl. Geben Sie die Zellringe in Ziffern ein, etwa 60.</translation>
    </message>
    <message>
        <source>%1 is too few: a maze has %2 to %3 rings of cells.</source>
        <translation>%1 sind zu wenige: Ein Labyrinth hat %2 bis %3 Zellringe.</translation>
    </message>
    <message>
        <source>%1 is too many: a maze has %2 to %3 rings of cells.</source>
        <translation>%1 sind zu viele: Ein Labyrinth hat %2 bis %3 Zellringe.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The picture could not be exported to %1.

%2</source>
        <translation>Das Bild ließ sich nicht nach %1 exportieren.

%2</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>There is no memory for the picture.</source>
        <translation>Für das Bild ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.

%2</source>
        <translation>Das Bild ließ sich nicht in %1 speichern.

%2</translation>
    </message>
    <message>
        <source>STL model to 3D-print (*.stl)</source>
        <translation>STL-Modell für den 3D-Druck (*.stl)</translation>
    </message>
    <message>
        <source>3MF model to 3D-print (*.3mf)</source>
        <translation>3MF-Modell für den 3D-Druck (*.3mf)</translation>
    </message>
    <message>
        <source>G-code for pen plotters (*.gcode)</source>
        <translation>G-Code für Stiftplotter (*.gcode)</translation>
    </message>
    <message>
        <source>DXF drawing for laser cutters (*.dxf)</source>
        <translation>DXF-Zeichnung für Laserschneider (*.dxf)</translation>
    </message>
    <message>
        <source>Web page to play in a browser (*.html)</source>
        <translation>Webseite zum Spielen im Browser (*.html)</translation>
    </message>
    <message>
        <source>The file could not be exported to %1.

%2</source>
        <translation>Die Datei ließ sich nicht nach %1 exportieren.

%2</translation>
    </message>
    <message>
        <source>The model could not be exported to %1.

%2</source>
        <translation>Das Modell ließ sich nicht nach %1 exportieren.

%2</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Gyrelith Instructions</source>
        <translation>Gyrelith-Anleitung</translation>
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
        <translation>Dieses Programm zeichnet Gyrelithen,
jedes Mal ein anderes Labyrinth.

Wählen Sie im Menü Erzeugen eine Zahl oder
klicken Sie auf eine der Zahlen in der
Symbolleiste, um ein Labyrinth dieser Größe
zu erzeugen.

Ziehen Sie den Fensterrand mit der Maus,
um die Fenstergröße zu ändern. Das Labyrinth
wird kleiner oder größer und füllt das Fenster.

Klicken Sie auf Datei&gt;Drucken, um es auf
Papier zu drucken. Suchen Sie dann mit einem
Wachsmalstift oder Buntstift den Weg vom
Startpunkt in der Mitte zum Ausgang oben.

Mit Datei&gt;Speichern speichern Sie das Bild
in einer Datei.

Soll das Programm das Labyrinth für Sie lösen,
klicken Sie auf Labyrinth&gt;Lösen oder auf die
gestreifte Schaltfläche in der Symbolleiste.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>We try our best to create a reliable program,
but it is impossible to anticipate all situations.
We are not responsible for direct or indirect
damages caused by your using this program.

The maze pictures that this program makes are yours:
you may print, copy, publish and sell them for any
purpose without paying a royalty.</source>
        <translation>Wir bemühen uns nach Kräften um ein zuverlässiges Programm,
doch lassen sich nicht alle Situationen vorhersehen.
Wir haften nicht für direkte oder indirekte Schäden,
die durch die Nutzung dieses Programms entstehen.

Die Labyrinthbilder, die dieses Programm erzeugt, gehören Ihnen:
Sie dürfen sie für jeden Zweck drucken, kopieren, veröffentlichen
und verkaufen, ohne Lizenzgebühren zu zahlen.</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Please click the Web Browser button to visit the Gyrelith web page and check the availability of version upgrades or download other shareware. 
No private information willl be transmitted.</source>
        <translation>Klicken Sie auf die Schaltfläche Webbrowser, um die Gyrelith-Webseite zu besuchen, nach neuen Versionen zu sehen oder weitere Shareware herunterzuladen. 
Es werden keine privaten Daten übertragen.</translation>
    </message>
    <message>
        <source>Please email questions or comments to:</source>
        <translation>Fragen und Anmerkungen bitte an:</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 is not a web address.
Only addresses that start with http:// or https:// are opened.</source>
        <translation>%1 ist keine Webadresse.
Nur Adressen, die mit http:// oder https:// beginnen, werden geöffnet.</translation>
    </message>
    <message>
        <source>Please type a web address that starts with http:// or https://.</source>
        <translation>Bitte geben Sie eine Webadresse ein, die mit http:// oder https:// beginnt.</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1.</source>
        <translation>Es ließ sich kein Webbrowser starten, um %1 zu öffnen.</translation>
    </message>
    <message>
        <source>About Gyrelith</source>
        <translation>Über Gyrelith</translation>
    </message>
    <message>
        <source>Gyrelith Version %1</source>
        <translation>Gyrelith Version %1</translation>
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
        <translation>Labyrinth nach Nummer</translation>
    </message>
    <message>
        <source>The maze&apos;s number, as under a printed maze (size-seed, such as 5-1234, or rRINGS-seed, such as r30-77):</source>
        <translation>Die Nummer des Labyrinths, wie unter einem gedruckten Labyrinth (Größe-Startwert, etwa 5-1234, oder rRINGE-Startwert, etwa r30-77):</translation>
    </message>
    <message>
        <source>%1 is not a maze number. Give the size, a dash and the seed, such as 5-1234, or r and the rings of cells (1 to %2), a dash and the seed, such as r30-77.</source>
        <translation>%1 ist keine Labyrinthnummer. Geben Sie die Größe, einen Bindestrich und den Startwert an, etwa 5-1234, oder r und die Zahl der Zellringe (1 bis %2), einen Bindestrich und den Startwert, etwa r30-77.</translation>
    </message>
</context>
<context>
    <name>ModelFineness</name>
    <message>
        <source>walls %1 mm and passages %2 mm wide, less than %3 mm and %4 mm</source>
        <translation>Wände %1 mm und Gänge %2 mm breit, weniger als %3 mm und %4 mm</translation>
    </message>
    <message>
        <source>walls %1 mm wide, less than %2 mm</source>
        <translation>Wände %1 mm breit, weniger als %2 mm</translation>
    </message>
    <message>
        <source>passages %1 mm wide, less than %2 mm</source>
        <translation>Gänge %1 mm breit, weniger als %2 mm</translation>
    </message>
    <message>
        <source>this maze is too fine to print %1 mm across: %2; it prints %3 mm across or more (--diameter %3)</source>
        <translation>dieses Labyrinth ist zu fein, um es %1 mm breit zu drucken: %2; ab %3 mm Breite lässt es sich drucken (--diameter %3)</translation>
    </message>
    <message>
        <source>this maze is too fine to print %1 mm across: %2; no model up to %3 mm across prints it</source>
        <translation>dieses Labyrinth ist zu fein, um es %1 mm breit zu drucken: %2; kein Modell bis %3 mm Breite lässt sich drucken</translation>
    </message>
</context>
<context>
    <name>PlayOverlay</name>
    <message>
        <source>1 move</source>
        <translation>1 Zug</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 Züge</translation>
    </message>
    <message>
        <source>Playing: %1, %2</source>
        <translation>Spiel läuft: %1, %2</translation>
    </message>
    <message>
        <source>Solved in %1 with %2</source>
        <translation>Gelöst in %1 mit %2</translation>
    </message>
    <message>
        <source>Solved in %1 with %2 and %3</source>
        <translation>Gelöst in %1 mit %2 und %3</translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 Tipp</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 Tipps</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>Neue Bestzeit!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Bestzeit: %1</translation>
    </message>
</context>
<context>
    <name>PointerDistance</name>
    <message>
        <source>The start cell (farthest: %L1)</source>
        <translation>Die Startzelle (am weitesten: %L1)</translation>
    </message>
    <message>
        <source>Distance from the start: 1 cell (farthest: %L1)</source>
        <translation>Entfernung vom Start: 1 Zelle (am weitesten: %L1)</translation>
    </message>
    <message>
        <source>Distance from the start: %L1 cells (farthest: %L2)</source>
        <translation>Entfernung vom Start: %L1 Zellen (am weitesten: %L2)</translation>
    </message>
</context>
<context>
    <name>PrintSession</name>
    <message>
        <source>There is no printer to print on.

Set up a printer on this computer, then try again.</source>
        <translation>Es gibt keinen Drucker, auf dem gedruckt werden kann.

Richten Sie auf diesem Computer einen Drucker ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Printing on %1 could not start.</source>
        <translation>Der Druck auf %1 ließ sich nicht starten.</translation>
    </message>
    <message>
        <source>Printing on %1 failed.</source>
        <translation>Der Druck auf %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings could not be saved to %1: %2</source>
        <translation>Die Einstellungen ließen sich nicht in %1 speichern: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CMainFrame</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
</context>
<context>
    <name>CPosterDlg</name>
    <message>
        <source>Print Poster</source>
        <translation>Imprimir póster</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 mm)</source>
        <translation>%1 (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Poster &amp;size:</source>
        <translation>&amp;Tamaño del póster:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <source>&amp;Overlap of the sheets:</source>
        <translation>&amp;Solapamiento de las hojas:</translation>
    </message>
    <message>
        <source>The poster cannot be printed: %1.</source>
        <translation>No se puede imprimir el póster: %1.</translation>
    </message>
    <message>
        <source>The poster could not be written to %1: %2</source>
        <translation>No se pudo escribir el póster en %1: %2</translation>
    </message>
    <message>
        <source>no PDF was made</source>
        <translation>no se creó ningún PDF</translation>
    </message>
    <message>
        <source>Printing the poster on %1 failed.</source>
        <translation>Falló la impresión del póster en %1.</translation>
    </message>
</context>
<context>
    <name>CStatisticsDlg</name>
    <message>
        <source>Cells</source>
        <translation>Celdas</translation>
    </message>
    <message>
        <source>Dead ends</source>
        <translation>Callejones sin salida</translation>
    </message>
    <message>
        <source>Dead ends, share of the cells</source>
        <translation>Callejones sin salida, parte de las celdas</translation>
    </message>
    <message>
        <source>Route, cells</source>
        <translation>Camino, celdas</translation>
    </message>
    <message>
        <source>Route, share of the cells</source>
        <translation>Camino, parte de las celdas</translation>
    </message>
    <message>
        <source>Forks on the route</source>
        <translation>Bifurcaciones en el camino</translation>
    </message>
    <message>
        <source>Loops</source>
        <translation>Bucles</translation>
    </message>
    <message>
        <source>Longest route, cells</source>
        <translation>Camino más largo, celdas</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Beside it, the mean of %1 mazes of its size for each style, braided %2 %.</source>
        <translation>Al lado, la media de %1 laberintos de su tamaño para cada estilo, trenzados al %2 %.</translation>
    </message>
    <message>
        <source>Beside it, the mean of %1 mazes of its size for each style.</source>
        <translation>Al lado, la media de %1 laberintos de su tamaño para cada estilo.</translation>
    </message>
    <message>
        <source>Difficulty score</source>
        <translation>Puntuación de dificultad</translation>
    </message>
    <message>
        <source>Turns on the route</source>
        <translation>Giros en el camino</translation>
    </message>
    <message>
        <source>Decisions on the route</source>
        <translation>Decisiones en el camino</translation>
    </message>
    <message>
        <source>Cells off the route</source>
        <translation>Celdas fuera del camino</translation>
    </message>
    <message>
        <source>Random walker&apos;s steps</source>
        <translation>Pasos de un caminante al azar</translation>
    </message>
    <message>
        <source>The difficulty score is a model of the effort a maze asks, not a measured solving time.</source>
        <translation>La puntuación de dificultad es un modelo del esfuerzo que pide un laberinto, no un tiempo de resolución medido.</translation>
    </message>
</context>
<context>
    <name>CWorksheetDlg</name>
    <message>
        <source>Worksheet</source>
        <translation>Hoja de ejercicios</translation>
    </message>
    <message>
        <source>size %1 (%2 rings)</source>
        <translation>tamaño %1 (%2 anillos)</translation>
    </message>
    <message>
        <source>random</source>
        <translation>al azar</translation>
    </message>
    <message>
        <source>&amp;Answer pages after the mazes</source>
        <translation>Páginas de &amp;soluciones tras los laberintos</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Maze &amp;size:</source>
        <translation>&amp;Tamaño del laberinto:</translation>
    </message>
    <message>
        <source>&amp;First maze number:</source>
        <translation>Número del &amp;primer laberinto:</translation>
    </message>
    <message>
        <source>Mazes &amp;per page:</source>
        <translation>Laberintos por pá&amp;gina:</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>Tít&amp;ulo:</translation>
    </message>
    <message>
        <source>Name &amp;line:</source>
        <translation>&amp;Línea del nombre:</translation>
    </message>
    <message>
        <source>&amp;Ink:</source>
        <translation>T&amp;inta:</translation>
    </message>
    <message>
        <source>Line &amp;weight:</source>
        <translation>G&amp;rosor de línea:</translation>
    </message>
    <message>
        <source>Pape&amp;r:</source>
        <translation>Pap&amp;el:</translation>
    </message>
    <message>
        <source>&amp;Make...</source>
        <translation>&amp;Crear...</translation>
    </message>
    <message>
        <source>Save the worksheet</source>
        <translation>Guardar la hoja de ejercicios</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>worksheet.pdf</source>
        <translation>hoja.pdf</translation>
    </message>
    <message>
        <source>Making the worksheet...</source>
        <translation>Creando la hoja...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>The worksheet could not be saved to %1.

%2</source>
        <translation>No se pudo guardar la hoja en %1.

%2</translation>
    </message>
    <message>
        <source>The worksheet is saved in %1.</source>
        <translation>La hoja se ha guardado en %1.</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 página</translation>
    </message>
    <message>
        <source>%1 pages</source>
        <translation>%1 páginas</translation>
    </message>
    <message>
        <source>, starting with maze %1.</source>
        <translation>, empezando por el laberinto %1.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>No program could be found to open %1.</source>
        <translation>No se encontró ningún programa para abrir %1.</translation>
    </message>
    <message>
        <source>Number of ma&amp;zes:</source>
        <translation>&amp;Número de laberintos:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source> rings</source>
        <translation> anillos</translation>
    </message>
    <message>
        <source>Ri&amp;ngs of cells:</source>
        <translation>Anill&amp;os de celdas:</translation>
    </message>
    <message>
        <source>The number of the first maze, 0 to 4294967295; the others follow it. The same number makes the same mazes again. Leave it empty for new mazes. A maze&apos;s name, such as 5-1234-wilson, gives its size, style and braid too.</source>
        <translation>El número del primer laberinto, de 0 a 4294967295; los demás lo siguen. El mismo número vuelve a hacer los mismos laberintos. Déjelo vacío para laberintos nuevos. El nombre de un laberinto, como 5-1234-wilson, da también su tamaño, su estilo y sus bucles.</translation>
    </message>
    <message>
        <source>St&amp;yle:</source>
        <translation>Estilo de e&amp;xcavado:</translation>
    </message>
    <message>
        <source>&amp;Braid:</source>
        <translation>&amp;Bucles:</translation>
    </message>
    <message>
        <source>&amp;Difficulty:</source>
        <translation>&amp;Dificultad:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Easy to hard</source>
        <translation>De fácil a difícil</translation>
    </message>
    <message>
        <source>Save the book</source>
        <translation>Guardar el libro</translation>
    </message>
    <message>
        <source>book.pdf</source>
        <translation>libro.pdf</translation>
    </message>
    <message>
        <source>Making the book...</source>
        <translation>Creando el libro...</translation>
    </message>
    <message>
        <source>The book is saved in %1.</source>
        <translation>El libro se ha guardado en %1.</translation>
    </message>
    <message>
        <source>6 x 9 in</source>
        <translation>6 x 9 pulg.</translation>
    </message>
    <message>
        <source>8 x 10 in</source>
        <translation>8 x 10 pulg.</translation>
    </message>
    <message>
        <source>8.5 x 11 in</source>
        <translation>8,5 x 11 pulg.</translation>
    </message>
    <message>
        <source>Ma&amp;ke a book to print on demand</source>
        <translation>Hacer un libro para i&amp;mpresión bajo demanda</translation>
    </message>
    <message>
        <source>0.125 in on the outer &amp;edges</source>
        <translation>&amp;Zona de sangrado de 0,125 pulg. en los bordes exteriores</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Trim size:</source>
        <translation>Tamaño de corte:</translation>
    </message>
    <message>
        <source>Bleed:</source>
        <translation>Sangrado:</translation>
    </message>
    <message>
        <source>Solutions per page:</source>
        <translation>Soluciones por página:</translation>
    </message>
</context>
<context>
    <name>CZelApp</name>
    <message>
        <source>Cannot open %1:
%2.</source>
        <translation>No se puede abrir %1:
%2.</translation>
    </message>
</context>
<context>
    <name>CZelDoc</name>
    <message>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
</context>
<context>
    <name>CZelView</name>
    <message>
        <source>Maze %1</source>
        <translation>Laberinto %1</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>Generate size 1 maze
Generate size 1 maze</source>
        <translation>Generar un laberinto de tamaño 1
Generar un laberinto de tamaño 1</translation>
    </message>
    <message>
        <source>Generate size 2 maze
Generate size 2 maze</source>
        <translation>Generar un laberinto de tamaño 2
Generar un laberinto de tamaño 2</translation>
    </message>
    <message>
        <source>Generate size 3 maze
Generate size 3 maze</source>
        <translation>Generar un laberinto de tamaño 3
Generar un laberinto de tamaño 3</translation>
    </message>
    <message>
        <source>Generate size 4 maze
Generate size 4 maze</source>
        <translation>Generar un laberinto de tamaño 4
Generar un laberinto de tamaño 4</translation>
    </message>
    <message>
        <source>Generate size 5 maze
Generate size 5 maze</source>
        <translation>Generar un laberinto de tamaño 5
Generar un laberinto de tamaño 5</translation>
    </message>
    <message>
        <source>Generate size 6 maze
Generate size 6 maze</source>
        <translation>Generar un laberinto de tamaño 6
Generar un laberinto de tamaño 6</translation>
    </message>
    <message>
        <source>Generate size 7 maze
Generate size 7 maze</source>
        <translation>Generar un laberinto de tamaño 7
Generar un laberinto de tamaño 7</translation>
    </message>
    <message>
        <source>Generate size 8 maze
Generate size 8 maze</source>
        <translation>Generar un laberinto de tamaño 8
Generar un laberinto de tamaño 8</translation>
    </message>
    <message>
        <source>Generate size 9 maze
Generate size 9 maze</source>
        <translation>Generar un laberinto de tamaño 9
Generar un laberinto de tamaño 9</translation>
    </message>
    <message>
        <source>Show or hide the solution
Show or hide the solution</source>
        <translation>Mostrar u ocultar la solución
Mostrar u ocultar la solución</translation>
    </message>
    <message>
        <source>Clear the maze
Clear the maze</source>
        <translation>Borrar el laberinto
Borrar el laberinto</translation>
    </message>
    <message>
        <source>Show or hide the solution</source>
        <translation>Mostrar u ocultar la solución</translation>
    </message>
    <message>
        <source>Generate size 1 maze</source>
        <translation>Generar un laberinto de tamaño 1</translation>
    </message>
    <message>
        <source>Generate size 2 maze</source>
        <translation>Generar un laberinto de tamaño 2</translation>
    </message>
    <message>
        <source>Generate size 3 maze</source>
        <translation>Generar un laberinto de tamaño 3</translation>
    </message>
    <message>
        <source>Generate size 4 maze</source>
        <translation>Generar un laberinto de tamaño 4</translation>
    </message>
    <message>
        <source>Generate size 5 maze</source>
        <translation>Generar un laberinto de tamaño 5</translation>
    </message>
    <message>
        <source>Generate size 6 maze</source>
        <translation>Generar un laberinto de tamaño 6</translation>
    </message>
    <message>
        <source>Generate size 7 maze</source>
        <translation>Generar un laberinto de tamaño 7</translation>
    </message>
    <message>
        <source>Generate size 8 maze</source>
        <translation>Generar un laberinto de tamaño 8</translation>
    </message>
    <message>
        <source>Generate size 9 maze</source>
        <translation>Generar un laberinto de tamaño 9</translation>
    </message>
    <message>
        <source>Clear the maze</source>
        <translation>Borrar el laberinto</translation>
    </message>
    <message>
        <source>Display instructions</source>
        <translation>Mostrar las instrucciones</translation>
    </message>
    <message>
        <source>Display terms of use</source>
        <translation>Mostrar las condiciones de uso</translation>
    </message>
    <message>
        <source>Display web page information</source>
        <translation>Mostrar la información de la página web</translation>
    </message>
    <message>
        <source>Make a maze again from its number, as a worksheet names it
Maze by Number</source>
        <translation>Volver a crear un laberinto a partir de su número, como lo indica una hoja
Laberinto por número</translation>
    </message>
    <message>
        <source>Walk the maze from the centre to the exit with the arrow keys or the mouse
Play the maze</source>
        <translation>Recorrer el laberinto del centro a la salida con las flechas o el ratón
Jugar el laberinto</translation>
    </message>
    <message>
        <source>Draw the maze in black, for black-and-white printers and photocopiers
Black and White</source>
        <translation>Dibujar el laberinto en negro, para impresoras y fotocopiadoras en blanco y negro
Blanco y negro</translation>
    </message>
    <message>
        <source>Save the picture as shown as a PNG, SVG or PDF file
Export</source>
        <translation>Guardar la imagen tal como se ve como archivo PNG, SVG o PDF
Exportar</translation>
    </message>
    <message>
        <source>Make a PDF of several mazes to print, with their answers
Worksheet</source>
        <translation>Crear un PDF de varios laberintos para imprimir, con sus soluciones
Hoja de ejercicios</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Guardar el documento activo
Guardar</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambiar la impresora y las opciones de impresión
Configurar impresión</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimir el documento activo
Imprimir</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Mostrar páginas completas
Vista preliminar</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostrar la información del programa, el número de versión y el copyright
Acerca de</translation>
    </message>
    <message>
        <source>Quit the application
Exit</source>
        <translation>Salir de la aplicación
Salir</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAYÚS</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NÚM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESPL</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Mostrar u ocultar la barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostrar u ocultar la barra de estado
Barra de estado</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Worksheet...</source>
        <translation>&amp;Hoja de ejercicios...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimir...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista preliminar</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configurar impresión...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>&amp;Black and White</source>
        <translation>&amp;Blanco y negro</translation>
    </message>
    <message>
        <source>&amp;Colour by Distance</source>
        <translation>&amp;Colores por distancia</translation>
    </message>
    <message>
        <source>Fill every cell by how far it lies from the start along the passages
Colour by Distance</source>
        <translation>Rellenar cada celda según su distancia al inicio por los pasillos
Colores por distancia</translation>
    </message>
    <message>
        <source>size &amp;1 maze</source>
        <translation>laberinto de tamaño &amp;1</translation>
    </message>
    <message>
        <source>size &amp;2 maze</source>
        <translation>laberinto de tamaño &amp;2</translation>
    </message>
    <message>
        <source>size &amp;3 maze</source>
        <translation>laberinto de tamaño &amp;3</translation>
    </message>
    <message>
        <source>size &amp;4 maze</source>
        <translation>laberinto de tamaño &amp;4</translation>
    </message>
    <message>
        <source>size &amp;5 maze</source>
        <translation>laberinto de tamaño &amp;5</translation>
    </message>
    <message>
        <source>size &amp;6 maze</source>
        <translation>laberinto de tamaño &amp;6</translation>
    </message>
    <message>
        <source>size &amp;7 maze</source>
        <translation>laberinto de tamaño &amp;7</translation>
    </message>
    <message>
        <source>size &amp;8 maze</source>
        <translation>laberinto de tamaño &amp;8</translation>
    </message>
    <message>
        <source>size &amp;9 maze</source>
        <translation>laberinto de tamaño &amp;9</translation>
    </message>
    <message>
        <source>Maze by &amp;Number...</source>
        <translation>Laberinto por &amp;número...</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <translation>&amp;Resolver</translation>
    </message>
    <message>
        <source>&amp;Play	F5</source>
        <translation>&amp;Jugar	F5</translation>
    </message>
    <message>
        <source>&amp;Instructions...</source>
        <translation>&amp;Instrucciones...</translation>
    </message>
    <message>
        <source>&amp;Terms of use...</source>
        <translation>&amp;Condiciones de uso...</translation>
    </message>
    <message>
        <source>&amp;Web Page...</source>
        <translation>Página &amp;web...</translation>
    </message>
    <message>
        <source>&amp;About Gyrelith...</source>
        <translation>&amp;Acerca de Gyrelith...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Generar</translation>
    </message>
    <message>
        <source>&amp;Maze</source>
        <translation>&amp;Laberinto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Custom Size...</source>
        <translation>Tamaño &amp;personalizado...</translation>
    </message>
    <message>
        <source>Print P&amp;oster...</source>
        <translation>Imprimir &amp;póster...</translation>
    </message>
    <message>
        <source>Print the maze as a poster over several sheets of paper
Print Poster</source>
        <translation>Imprimir el laberinto como póster en varias hojas
Imprimir póster</translation>
    </message>
    <message>
        <source>Show the next few cells of the way out for a moment
Hint</source>
        <translation>Mostrar un momento las próximas casillas del camino de salida
Pista</translation>
    </message>
    <message>
        <source>Look closer at the middle of the view
Zoom In</source>
        <translation>Mirar de cerca el centro de la vista
Acercar</translation>
    </message>
    <message>
        <source>Look at more of the maze
Zoom Out</source>
        <translation>Ver más del laberinto
Alejar</translation>
    </message>
    <message>
        <source>Show the whole maze in the window
Fit</source>
        <translation>Mostrar todo el laberinto en la ventana
Ajustar</translation>
    </message>
    <message>
        <source>Zoom &amp;In	Ctrl++</source>
        <translation>&amp;Acercar	Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out	Ctrl+-</source>
        <translation>A&amp;lejar	Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Fit	Ctrl+0</source>
        <translation>Aj&amp;ustar	Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Hint	H</source>
        <translation>&amp;Pista	H</translation>
    </message>
    <message>
        <source>Make a maze of any number of rings, from 1 to 1,000
Custom Size</source>
        <translation>Crear un laberinto con cualquier número de anillos, de 1 a 1.000
Tamaño personalizado</translation>
    </message>
    <message>
        <source>Carve by random walks along the rings, as always
Hunt and kill</source>
        <translation>Excavar con paseos al azar a lo largo de los anillos, como siempre
Cazar y matar</translation>
    </message>
    <message>
        <source>Carve long winding corridors with few dead ends
Backtracker</source>
        <translation>Excavar pasillos largos y sinuosos con pocos callejones sin salida
Vuelta atrás</translation>
    </message>
    <message>
        <source>Carve many short dead ends and a short route
Prim</source>
        <translation>Excavar muchos callejones cortos y un camino corto
Prim</translation>
    </message>
    <message>
        <source>Carve by opening walls in random order
Kruskal</source>
        <translation>Abrir las paredes en orden aleatorio
Kruskal</translation>
    </message>
    <message>
        <source>Carve so that every possible maze is equally likely
Wilson</source>
        <translation>Excavar de modo que cada laberinto posible sea igual de probable
Wilson</translation>
    </message>
    <message>
        <source>Make mazes without loops
No loops</source>
        <translation>Hacer laberintos sin bucles
Sin bucles</translation>
    </message>
    <message>
        <source>Open a wall at a quarter of the dead ends
Braid 25 %</source>
        <translation>Abrir una pared en la cuarta parte de los callejones sin salida
Bucles 25 %</translation>
    </message>
    <message>
        <source>Open a wall at half of the dead ends
Braid 50 %</source>
        <translation>Abrir una pared en la mitad de los callejones sin salida
Bucles 50 %</translation>
    </message>
    <message>
        <source>Open a wall at every dead end
Braid 100 %</source>
        <translation>Abrir una pared en cada callejón sin salida
Bucles 100 %</translation>
    </message>
    <message>
        <source>Show the numbers of the maze beside those of each style
Statistics</source>
        <translation>Mostrar las cifras del laberinto junto a las de cada estilo
Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Hunt and Kill</source>
        <translation>&amp;Cazar y matar</translation>
    </message>
    <message>
        <source>&amp;Backtracker</source>
        <translation>&amp;Vuelta atrás</translation>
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
        <translation>&amp;Ninguno</translation>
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
        <translation>&amp;Estilo</translation>
    </message>
    <message>
        <source>B&amp;raid</source>
        <translation>&amp;Bucles</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>&amp;Estadísticas...</translation>
    </message>
    <message>
        <source>Colour the cells from dark purple through green to yellow
Viridis</source>
        <translation>Colorear las celdas del violeta oscuro al amarillo pasando por el verde
Viridis</translation>
    </message>
    <message>
        <source>Colour the cells from black through red to pale yellow
Magma</source>
        <translation>Colorear las celdas del negro al amarillo pálido pasando por el rojo
Magma</translation>
    </message>
    <message>
        <source>Colour the cells from dark blue to yellow, equally clear to colour-blind eyes
Cividis</source>
        <translation>Colorear las celdas del azul oscuro al amarillo, igual de claras para los daltónicos
Cividis</translation>
    </message>
    <message>
        <source>Colour the cells from dark to light grey, for black-and-white printers
Grey</source>
        <translation>Colorear las celdas del gris oscuro al gris claro, para impresoras en blanco y negro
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
        <translation>&amp;Paleta de colores</translation>
    </message>
    <message>
        <source>&amp;Out of the Centre</source>
        <translation>&amp;Salir del centro</translation>
    </message>
    <message>
        <source>Make mazes that lead from the centre out through the outer wall
Out of the centre</source>
        <translation>Hacer laberintos que llevan del centro hacia fuera por el muro exterior
Salir del centro</translation>
    </message>
    <message>
        <source>&amp;Into the Centre</source>
        <translation>&amp;Entrar al centro</translation>
    </message>
    <message>
        <source>Make mazes that lead from a gap in the outer wall into the centre
Into the centre</source>
        <translation>Hacer laberintos que llevan de una abertura del muro exterior al centro
Entrar al centro</translation>
    </message>
    <message>
        <source>&amp;Across</source>
        <translation>&amp;Atravesar</translation>
    </message>
    <message>
        <source>Make mazes that lead in through one gap of the outer wall and out through another
Across</source>
        <translation>Hacer laberintos en los que se entra por una abertura del muro exterior y se sale por otra
Atravesar</translation>
    </message>
    <message>
        <source>At the &amp;Top</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>Put the gap in the outer wall at the top
Exit at the top</source>
        <translation>Poner la abertura del muro exterior arriba
Salida arriba</translation>
    </message>
    <message>
        <source>&amp;Farthest</source>
        <translation>Lo más &amp;lejos</translation>
    </message>
    <message>
        <source>Put the gap where the route through the maze is longest
Farthest exit</source>
        <translation>Poner la abertura donde el camino por el laberinto es más largo
Salida más lejana</translation>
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
        <translation>Una abertura en el muro exterior
1 entrada</translation>
    </message>
    <message>
        <source>Two gaps in the outer wall, of which one leads to the centre
2 entrances</source>
        <translation>Dos aberturas en el muro exterior, de las que una lleva al centro
2 entradas</translation>
    </message>
    <message>
        <source>Three gaps in the outer wall, of which one leads to the centre
3 entrances</source>
        <translation>Tres aberturas en el muro exterior, de las que una lleva al centro
3 entradas</translation>
    </message>
    <message>
        <source>Four gaps in the outer wall, of which one leads to the centre
4 entrances</source>
        <translation>Cuatro aberturas en el muro exterior, de las que una lleva al centro
4 entradas</translation>
    </message>
    <message>
        <source>R&amp;oute</source>
        <translation>Rec&amp;orrido</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sa&amp;lida</translation>
    </message>
    <message>
        <source>En&amp;trances</source>
        <translation>En&amp;tradas</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Dificultad</translation>
    </message>
    <message>
        <source>&amp;Any</source>
        <translation>&amp;Cualquiera</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>Make each maze from its seed alone
Any difficulty</source>
        <translation>Crear cada laberinto solo a partir de su número
Cualquier dificultad</translation>
    </message>
    <message>
        <source>Make the maze that is easier than nine in ten of its kind
Easy</source>
        <translation>Crear el laberinto más fácil que nueve de cada diez de su clase
Fácil</translation>
    </message>
    <message>
        <source>Make a maze as hard as the middle of its kind
Medium</source>
        <translation>Crear un laberinto tan difícil como la media de su clase
Media</translation>
    </message>
    <message>
        <source>Make the maze that is harder than nine in ten of its kind
Hard</source>
        <translation>Crear el laberinto más difícil que nueve de cada diez de su clase
Difícil</translation>
    </message>
</context>
<context>
    <name>CustomSizeDialog</name>
    <message>
        <source>Custom Size</source>
        <translation>Tamaño personalizado</translation>
    </message>
    <message>
        <source>Rings of cells (%1 to %2):</source>
        <translation>Anillos de celdas (%1 a %2):</translation>
    </message>
    <message>
        <source>Type a number of rings of cells from %1 to %2.</source>
        <translation>Escriba un número de anillos de celdas de %1 a %2.</translation>
    </message>
    <message>
        <source>%1 is not a whole number. Type the rings of cells in digits, such as 60.</source>
        <translation>%1 no es un número entero. Escriba los anillos de celdas en cifras, por ejemplo 60.</translation>
    </message>
    <message>
        <source>%1 is too few: a maze has %2 to %3 rings of cells.</source>
        <translation>%1 son muy pocos: un laberinto tiene de %2 a %3 anillos de celdas.</translation>
    </message>
    <message>
        <source>%1 is too many: a maze has %2 to %3 rings of cells.</source>
        <translation>%1 son demasiados: un laberinto tiene de %2 a %3 anillos de celdas.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The picture could not be exported to %1.

%2</source>
        <translation>No se pudo exportar la imagen a %1.

%2</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Espere...</translation>
    </message>
    <message>
        <source>There is no memory for the picture.</source>
        <translation>No hay memoria suficiente para la imagen.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.

%2</source>
        <translation>No se pudo guardar la imagen en %1.

%2</translation>
    </message>
    <message>
        <source>STL model to 3D-print (*.stl)</source>
        <translation>Modelo STL para impresión 3D (*.stl)</translation>
    </message>
    <message>
        <source>3MF model to 3D-print (*.3mf)</source>
        <translation>Modelo 3MF para impresión 3D (*.3mf)</translation>
    </message>
    <message>
        <source>G-code for pen plotters (*.gcode)</source>
        <translation>G-code para plóteres de plumilla (*.gcode)</translation>
    </message>
    <message>
        <source>DXF drawing for laser cutters (*.dxf)</source>
        <translation>Dibujo DXF para cortadoras láser (*.dxf)</translation>
    </message>
    <message>
        <source>Web page to play in a browser (*.html)</source>
        <translation>Página web para jugar en un navegador (*.html)</translation>
    </message>
    <message>
        <source>The file could not be exported to %1.

%2</source>
        <translation>No se pudo exportar el archivo a %1.

%2</translation>
    </message>
    <message>
        <source>The model could not be exported to %1.

%2</source>
        <translation>No se pudo exportar el modelo a %1.

%2</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>Gyrelith Instructions</source>
        <translation>Instrucciones de Gyrelith</translation>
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
        <translation>Este programa dibuja gyrelitos,
un laberinto distinto cada vez.

Elija un número en el menú Generar o haga
clic en uno de los botones numerados de la
barra de herramientas para crear un laberinto
de ese tamaño.

Puede cambiar el tamaño de la ventana
arrastrando el borde con el ratón. El
laberinto se encoge o se agranda para llenarla.

Haga clic en Archivo&gt;Imprimir para imprimirlo
en papel. Después, con una cera o un lápiz de
color, busque el camino desde el punto de
partida en el centro hasta la salida de arriba.

Haga clic en Archivo&gt;Guardar para guardar la
imagen en un archivo.

Si quiere que el programa resuelva el laberinto
por usted, haga clic en el menú Laberinto&gt;Resolver
o en el botón a rayas de la barra de herramientas.</translation>
    </message>
    <message>
        <source>Terms of use</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>We try our best to create a reliable program,
but it is impossible to anticipate all situations.
We are not responsible for direct or indirect
damages caused by your using this program.

The maze pictures that this program makes are yours:
you may print, copy, publish and sell them for any
purpose without paying a royalty.</source>
        <translation>Hacemos todo lo posible por crear un programa fiable,
pero es imposible prever todas las situaciones.
No somos responsables de los daños directos o indirectos
causados por el uso de este programa.

Las imágenes de laberintos que crea este programa son suyas:
puede imprimirlas, copiarlas, publicarlas y venderlas con
cualquier fin sin pagar derechos.</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Please click the Web Browser button to visit the Gyrelith web page and check the availability of version upgrades or download other shareware. 
No private information willl be transmitted.</source>
        <translation>Haga clic en el botón Navegador para visitar la página web de Gyrelith, comprobar si hay versiones nuevas o descargar otros programas shareware. 
No se transmitirá ninguna información privada.</translation>
    </message>
    <message>
        <source>Please email questions or comments to:</source>
        <translation>Preguntas o comentarios a:</translation>
    </message>
    <message>
        <source>Web Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 is not a web address.
Only addresses that start with http:// or https:// are opened.</source>
        <translation>%1 no es una dirección web.
Solo se abren las direcciones que empiezan por http:// o https://.</translation>
    </message>
    <message>
        <source>Please type a web address that starts with http:// or https://.</source>
        <translation>Escriba una dirección web que empiece por http:// o https://.</translation>
    </message>
    <message>
        <source>No web browser could be started to open %1.</source>
        <translation>No se pudo iniciar ningún navegador web para abrir %1.</translation>
    </message>
    <message>
        <source>About Gyrelith</source>
        <translation>Acerca de Gyrelith</translation>
    </message>
    <message>
        <source>Gyrelith Version %1</source>
        <translation>Gyrelith versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>MazeNumberDialog</name>
    <message>
        <source>Maze by Number</source>
        <translation>Laberinto por número</translation>
    </message>
    <message>
        <source>The maze&apos;s number, as under a printed maze (size-seed, such as 5-1234, or rRINGS-seed, such as r30-77):</source>
        <translation>El número del laberinto, como bajo un laberinto impreso (tamaño-semilla, por ejemplo 5-1234, o rANILLOS-semilla, por ejemplo r30-77):</translation>
    </message>
    <message>
        <source>%1 is not a maze number. Give the size, a dash and the seed, such as 5-1234, or r and the rings of cells (1 to %2), a dash and the seed, such as r30-77.</source>
        <translation>%1 no es un número de laberinto. Indique el tamaño, un guion y la semilla, por ejemplo 5-1234, o r y los anillos de celdas (1 a %2), un guion y la semilla, por ejemplo r30-77.</translation>
    </message>
</context>
<context>
    <name>ModelFineness</name>
    <message>
        <source>walls %1 mm and passages %2 mm wide, less than %3 mm and %4 mm</source>
        <translation>paredes de %1 mm y pasillos de %2 mm de ancho, menos de %3 mm y %4 mm</translation>
    </message>
    <message>
        <source>walls %1 mm wide, less than %2 mm</source>
        <translation>paredes de %1 mm de ancho, menos de %2 mm</translation>
    </message>
    <message>
        <source>passages %1 mm wide, less than %2 mm</source>
        <translation>pasillos de %1 mm de ancho, menos de %2 mm</translation>
    </message>
    <message>
        <source>this maze is too fine to print %1 mm across: %2; it prints %3 mm across or more (--diameter %3)</source>
        <translation>este laberinto es demasiado fino para imprimirlo con %1 mm de ancho: %2; se imprime con %3 mm de ancho o más (--diameter %3)</translation>
    </message>
    <message>
        <source>this maze is too fine to print %1 mm across: %2; no model up to %3 mm across prints it</source>
        <translation>este laberinto es demasiado fino para imprimirlo con %1 mm de ancho: %2; ningún modelo de hasta %3 mm de ancho lo imprime</translation>
    </message>
</context>
<context>
    <name>PlayOverlay</name>
    <message>
        <source>1 move</source>
        <translation>1 movimiento</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 movimientos</translation>
    </message>
    <message>
        <source>Playing: %1, %2</source>
        <translation>Jugando: %1, %2</translation>
    </message>
    <message>
        <source>Solved in %1 with %2</source>
        <translation>Resuelto en %1 con %2</translation>
    </message>
    <message>
        <source>Solved in %1 with %2 and %3</source>
        <translation>Resuelto en %1 con %2 y %3</translation>
    </message>
    <message>
        <source>1 hint</source>
        <translation>1 pista</translation>
    </message>
    <message>
        <source>%1 hints</source>
        <translation>%1 pistas</translation>
    </message>
    <message>
        <source>New best!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Mejor tiempo: %1</translation>
    </message>
</context>
<context>
    <name>PointerDistance</name>
    <message>
        <source>The start cell (farthest: %L1)</source>
        <translation>La celda de inicio (la más lejana: %L1)</translation>
    </message>
    <message>
        <source>Distance from the start: 1 cell (farthest: %L1)</source>
        <translation>Distancia desde el inicio: 1 celda (la más lejana: %L1)</translation>
    </message>
    <message>
        <source>Distance from the start: %L1 cells (farthest: %L2)</source>
        <translation>Distancia desde el inicio: %L1 celdas (la más lejana: %L2)</translation>
    </message>
</context>
<context>
    <name>PrintSession</name>
    <message>
        <source>There is no printer to print on.

Set up a printer on this computer, then try again.</source>
        <translation>No hay ninguna impresora en la que imprimir.

Configure una impresora en este equipo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Printing on %1 could not start.</source>
        <translation>No se pudo empezar a imprimir en %1.</translation>
    </message>
    <message>
        <source>Printing on %1 failed.</source>
        <translation>Falló la impresión en %1.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Settings could not be saved to %1: %2</source>
        <translation>No se pudo guardar la configuración en %1: %2</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
</TS>

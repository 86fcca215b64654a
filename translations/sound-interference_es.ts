<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="ru_RU">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Интерференция звуковых волн</source>
        <comment>Name</comment>
        <translation>Interferencia de ondas sonoras</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике</source>
        <comment>GenericName</comment>
        <translation>Práctica de laboratorio de física</translation>
    </message>
    <message>
        <source>Лабораторная работа: интерференция звуковых волн от двух громкоговорителей, измерение длины волны</source>
        <comment>Comment</comment>
        <translation>Práctica de laboratorio: interferencia de las ondas sonoras de dos altavoces, medida de la longitud de onda</translation>
    </message>
    <message>
        <source>физика;звук;волна;интерференция;лабораторная;генератор;physics;sound;interference;</source>
        <comment>Keywords</comment>
        <translation>física;sonido;onda;interferencia;laboratorio;generador;longitud de onda;</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике: интерференция звука от двух громкоговорителей</source>
        <comment>Summary</comment>
        <translation>Práctica de física sobre la interferencia del sonido de dos altavoces</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Язык:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Страница откроется заново на выбранном языке</source>
        <translation>La página se abre de nuevo en el idioma elegido</translation>
    </message>
    <message>
        <source>Русский</source>
        <comment>The name of this language, as its speakers write it</comment>
        <translation>Español</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Интерференция</source>
        <comment>First line of the title picture, large bold letters. A line wider than the picture is drawn smaller.</comment>
        <translation>Interferencia</translation>
    </message>
    <message>
        <source>звуковых волн</source>
        <comment>Second line of the title picture, large bold letters. A line wider than the picture is drawn smaller.</comment>
        <translation>de ondas sonoras</translation>
    </message>
    <message>
        <source>ГЕНЕРАТОР ЗВУКОВОЙ</source>
        <comment>Heading of the generator&apos;s front panel, small capitals.</comment>
        <translation>GENERADOR DE SONIDO</translation>
    </message>
</context>
<context>
    <name>TCalculatorWindow</name>
    <message>
        <source>Калькулятор</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Запятая</source>
        <translation>Coma decimal</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Вычесть</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Прибавить</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Равно</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1 Гц</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 см, %2 см</source>
        <translation>%1 cm, %2 cm</translation>
    </message>
    <message>
        <source>, максимум %1</source>
        <translation>, máximo %1</translation>
    </message>
    <message>
        <source>вкл</source>
        <translation>enc.</translation>
    </message>
    <message>
        <source>выкл</source>
        <translation>apag.</translation>
    </message>
    <message>
        <source>уровень %1</source>
        <translation>nivel %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>, уровень %1</source>
        <translation>, nivel %1</translation>
    </message>
    <message>
        <source>Ошибка аудиоустройства</source>
        <translation>Error del dispositivo de sonido</translation>
    </message>
    <message>
        <source>Калькулятор не найден</source>
        <translation>No se ha encontrado ninguna calculadora</translation>
    </message>
    <message>
        <source>частота %1</source>
        <translation>frecuencia %1</translation>
    </message>
    <message>
        <source>синусоида высотой в полэкрана</source>
        <translation>una sinusoide de media pantalla de alto</translation>
    </message>
    <message>
        <source>Генератор звуковой</source>
        <translation>Generador de sonido</translation>
    </message>
    <message>
        <source>Осциллограф</source>
        <translation>Osciloscopio</translation>
    </message>
    <message>
        <source>Индикатор уровня</source>
        <translation>Indicador de nivel</translation>
    </message>
    <message>
        <source>Бланк очищен</source>
        <translation>Hoja de respuestas borrada</translation>
    </message>
    <message>
        <source>запятая</source>
        <translation>coma</translation>
    </message>
    <message>
        <source>см</source>
        <translation>cm</translation>
    </message>
</context>
<context>
    <name>TForm1Layout</name>
    <message>
        <source>Интерференция звуковых волн  (авторский коллектив разработчиков программы)</source>
        <translation>Interferencia de ondas sonoras  (equipo de autores del programa)</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <translation>Procedimiento</translation>
    </message>
    <message>
        <source>Заставка</source>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <translation>Práctica de laboratorio</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <translation>Experimento</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Интерференция, как и дифракция, присуща всем волновым процессам, какова бы ни была природа волн.
Интерференция возникает при наложении звуковых волн от двух одинаковых источников, разнесённых в пространстве.
Характерную интерференционную картину дают только когерентные сигналы, и именно такие сигналы подаются в этой работе.
Когда генератор включён, подвижным микрофоном можно найти области, где звук усиливается и где он ослабевает: наблюдатель слышит, как громкий звук сменяется почти полным его затуханием.
Если динамики компьютера разнести достаточно далеко, интерференционную картину можно отчётливо проследить, перемещаясь перед ними; лучше слушать одним ухом, закрыв другое ладонью.
Опыт прямо подтверждает, что звук есть волновой процесс.</source>
        <translation>La interferencia, como la difracción, es propia de todos los procesos ondulatorios, sea cual sea la naturaleza de las ondas.
La interferencia se produce al superponerse las ondas sonoras de dos fuentes iguales separadas en el espacio.
Solo las señales coherentes dan el patrón de interferencia característico, y precisamente estas son las señales de esta práctica.
Con el generador encendido, el micrófono móvil permite encontrar las zonas donde el sonido se refuerza y donde se debilita: el observador oye cómo un sonido intenso da paso a su casi total extinción.
Si se separan lo suficiente los altavoces del ordenador, se puede seguir con claridad el patrón de interferencia desplazándose delante de ellos; se oye mejor con un solo oído, tapándose el otro con la mano.
El experimento confirma directamente que el sonido es un proceso ondulatorio.</translation>
    </message>
    <message>
        <source>По интерференционной картине можно найти длину звуковой волны в воздухе. Интерференцию широко применяют для измерения длин волн: от одного минимума (или максимума) к соседнему разность хода двух волн меняется ровно на одну длину волны.

Ход работы:
Включите генератор.
Установите достаточный уровень громкости и одну из частот генератора.
Перемещая микрофон определите положения максимумов в интеференционной картине.
Определите разность хода волн d1 для одного из максимумов и разность хода d2 для следующего максимума.
Определите длину волны по разности d1- d2 ( или d2 - d1).
Занесите результат в поле и проверьте его.</source>
        <translation>El patrón de interferencia permite hallar la longitud de onda del sonido en el aire. La interferencia se usa mucho para medir longitudes de onda: de un mínimo (o máximo) al siguiente, la diferencia de camino de las dos ondas cambia exactamente en una longitud de onda.

Procedimiento:
Encienda el generador.
Ajuste un volumen suficiente y una de las frecuencias del generador.
Desplace el micrófono y determine la posición de los máximos de interferencia.
Determine la diferencia de camino d1 en un máximo y la diferencia de camino d2 en el siguiente.
Determine la longitud de onda a partir de la diferencia d1 - d2 (o d2 - d1).
Anote el resultado en el campo y compruébelo.</translation>
    </message>
    <message>
        <source>ЧАСТОТА</source>
        <translation>FREC.</translation>
    </message>
    <message>
        <source>Смещение микрофона</source>
        <translation>Posición del micrófono</translation>
    </message>
    <message>
        <source>Не забудьте включить звук !!!</source>
        <translation>¡No olvide activar el sonido!</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>вкл</source>
        <translation>enc.</translation>
    </message>
    <message>
        <source>Генератор</source>
        <translation>Generador</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 1000</source>
        <translation>Volumen del generador: amplitud 1000</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 2000</source>
        <translation>Volumen del generador: amplitud 2000</translation>
    </message>
    <message>
        <source>Частота 600 Гц</source>
        <translation>Frecuencia 600 Hz</translation>
    </message>
    <message>
        <source>Выбрать частоту генератора</source>
        <translation>Elegir la frecuencia del generador</translation>
    </message>
    <message>
        <source>Частота 400 Гц</source>
        <translation>Frecuencia 400 Hz</translation>
    </message>
    <message>
        <source>Частота 800 Гц</source>
        <translation>Frecuencia 800 Hz</translation>
    </message>
    <message>
        <source>Частота 1000 Гц</source>
        <translation>Frecuencia 1000 Hz</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>Nivel 3</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 3000</source>
        <translation>Volumen del generador: amplitud 3000</translation>
    </message>
    <message>
        <source>Уровень 4</source>
        <translation>Nivel 4</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 4000</source>
        <translation>Volumen del generador: amplitud 4000</translation>
    </message>
    <message>
        <source>Длина хода левой волны</source>
        <translation>Camino de la onda izquierda</translation>
    </message>
    <message>
        <source>Длина хода левой волны :</source>
        <translation>Camino de la onda izquierda:</translation>
    </message>
    <message>
        <source>см</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Номер максимума</source>
        <translation>Orden del máximo</translation>
    </message>
    <message>
        <source>Номер максимума :</source>
        <translation>Orden del máximo:</translation>
    </message>
    <message>
        <source>Длина волны</source>
        <translation>Longitud de onda</translation>
    </message>
    <message>
        <source>Длина волны :</source>
        <translation>Longitud de onda:</translation>
    </message>
    <message>
        <source>Длина хода правой волны</source>
        <translation>Camino de la onda derecha</translation>
    </message>
    <message>
        <source>Длина хода правой волны :</source>
        <translation>Camino de la onda derecha:</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>TPageAnnouncer</name>
    <message>
        <source>Генератор включён</source>
        <translation>Generador encendido</translation>
    </message>
    <message>
        <source>Генератор выключен</source>
        <translation>Generador apagado</translation>
    </message>
    <message>
        <source>Микрофон: %1</source>
        <translation>Micrófono: %1</translation>
    </message>
    <message>
        <source>Длина волны по расчёту: %1 см</source>
        <translation>Longitud de onda calculada: %1 cm</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Интерференция звуковых волн</source>
        <comment>title</comment>
        <translation>Interferencia de ondas sonoras</translation>
    </message>
    <message>
        <source>Интерференция</source>
        <comment>shortTitle</comment>
        <translation>Interferencia</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике: интерференция звуковых волн от двух громкоговорителей, измерение длины волны</source>
        <comment>description</comment>
        <translation>Práctica de laboratorio de física: la interferencia de las ondas sonoras de dos altavoces y la medida de la longitud de onda</translation>
    </message>
    <message>
        <source>Для лабораторной работы нужен JavaScript: включите его в браузере.</source>
        <comment>noScript</comment>
        <translation>La práctica de laboratorio necesita JavaScript: actívelo en el navegador.</translation>
    </message>
    <message>
        <source>Загрузка лабораторной работы…</source>
        <comment>loading</comment>
        <translation>Cargando la práctica de laboratorio…</translation>
    </message>
    <message>
        <source>Запуск…</source>
        <comment>starting</comment>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Этот браузер не умеет запускать WebAssembly, а без него лабораторная работа не работает. Откройте её в новом браузере: Chrome, Edge, Firefox или Safari.</source>
        <comment>noWasm</comment>
        <translation>Este navegador no puede ejecutar WebAssembly, sin el cual la práctica de laboratorio no funciona. Ábrala en un navegador actual: Chrome, Edge, Firefox o Safari.</translation>
    </message>
    <message>
        <source>Этот браузер не даёт WebGL (или он выключен), а без него лабораторной работе нечем рисовать. Включите WebGL или откройте работу в другом браузере.</source>
        <comment>noWebGL</comment>
        <translation>Este navegador no ofrece WebGL (o está desactivado), sin el cual la práctica de laboratorio no puede dibujar. Active WebGL o abra la práctica en otro navegador.</translation>
    </message>
    <message>
        <source>Файл %1 не загрузился: нет связи с сервером. Проверьте подключение к сети и обновите страницу.</source>
        <comment>noServer</comment>
        <translation>El archivo %1 no se ha cargado: no hay conexión con el servidor. Compruebe la conexión a la red y vuelva a cargar la página.</translation>
    </message>
    <message>
        <source>Файл %1 не загрузился: сервер ответил «%2». Попросите учителя заново выложить папку лабораторной работы на сервер целиком, затем обновите страницу.</source>
        <comment>notServed</comment>
        <translation>El archivo %1 no se ha cargado: el servidor respondió «%2». Pida al profesor que vuelva a subir al servidor la carpeta completa de la práctica de laboratorio y después vuelva a cargar la página.</translation>
    </message>
    <message>
        <source>Файл %1 пришёл повреждённым. Обновите страницу; если это повторится, попросите учителя заново выложить папку лабораторной работы на сервер целиком.</source>
        <comment>damaged</comment>
        <translation>El archivo %1 ha llegado dañado. Vuelva a cargar la página; si vuelve a ocurrir, pida al profesor que suba de nuevo al servidor la carpeta completa de la práctica de laboratorio.</translation>
    </message>
    <message>
        <source>Файл лабораторной работы повреждён. Скопируйте его заново (например, с сервера или из архива) и откройте ещё раз.</source>
        <comment>damagedSingle</comment>
        <translation>El archivo de la práctica de laboratorio está dañado. Cópielo de nuevo (por ejemplo, del servidor o del archivo comprimido) y ábralo otra vez.</translation>
    </message>
    <message>
        <source>Этот браузер слишком стар, чтобы открыть лабораторную работу одним файлом. Откройте её в новом браузере: Chrome, Edge, Firefox или Safari.</source>
        <comment>oldBrowser</comment>
        <translation>Este navegador es demasiado antiguo para abrir la práctica de laboratorio en un solo archivo. Ábrala en un navegador actual: Chrome, Edge, Firefox o Safari.</translation>
    </message>
    <message>
        <source>Эта страница открыта как файл, а папка лабораторной работы работает только с веб-сервера. Без сервера откройте лабораторную работу одним файлом: %1, он лежит в этой же папке.</source>
        <comment>fromFile</comment>
        <translation>Esta página se ha abierto como archivo, pero la carpeta de la práctica de laboratorio solo funciona desde un servidor web. Sin servidor, abra la práctica de laboratorio en un solo archivo: %1, que está en esta misma carpeta.</translation>
    </message>
    <message>
        <source>Открыть одним файлом</source>
        <comment>openSingle</comment>
        <translation>Abrir en un solo archivo</translation>
    </message>
    <message>
        <source>Лабораторную работу не удалось загрузить. Обновите страницу.</source>
        <comment>failed</comment>
        <translation>No se ha podido cargar la práctica de laboratorio. Vuelva a cargar la página.</translation>
    </message>
    <message>
        <source>Лабораторная работа остановилась из-за ошибки. Обновите страницу, чтобы начать заново.</source>
        <comment>crashed</comment>
        <translation>La práctica de laboratorio se ha detenido por un error. Vuelva a cargar la página para empezar de nuevo.</translation>
    </message>
    <message>
        <source>Обновить страницу</source>
        <comment>reload</comment>
        <translation>Volver a cargar la página</translation>
    </message>
    <message>
        <source>Лабораторная работа закрыта.</source>
        <comment>closed</comment>
        <translation>La práctica de laboratorio está cerrada.</translation>
    </message>
    <message>
        <source>Открыть снова</source>
        <comment>reopen</comment>
        <translation>Abrir de nuevo</translation>
    </message>
    <message>
        <source>Поверните устройство горизонтально: на такой узкой странице лабораторную работу не разглядеть. Или сделайте окно браузера шире.</source>
        <comment>turn</comment>
        <translation>Gire el dispositivo en horizontal: en una página tan estrecha no se puede leer la práctica de laboratorio. O haga más ancha la ventana del navegador.</translation>
    </message>
</context>
</TS>

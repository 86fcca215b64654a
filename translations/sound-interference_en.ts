<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Интерференция звуковых волн</source>
        <comment>Name</comment>
        <translation>Interference of Sound Waves</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике</source>
        <comment>GenericName</comment>
        <translation>Physics Laboratory Work</translation>
    </message>
    <message>
        <source>Лабораторная работа: интерференция звуковых волн от двух громкоговорителей, измерение длины волны</source>
        <comment>Comment</comment>
        <translation>Laboratory work: interference of the sound waves from two loudspeakers, measuring the wavelength</translation>
    </message>
    <message>
        <source>физика;звук;волна;интерференция;лабораторная;генератор;physics;sound;interference;</source>
        <comment>Keywords</comment>
        <translation>physics;sound;wave;interference;laboratory;generator;wavelength;</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике: интерференция звука от двух громкоговорителей</source>
        <comment>Summary</comment>
        <translation>School physics lab on the interference of sound from two loudspeakers</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Язык:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Страница откроется заново на выбранном языке</source>
        <translation>The page opens again in the language chosen</translation>
    </message>
    <message>
        <source>Русский</source>
        <comment>The name of this language, as its speakers write it</comment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Интерференция</source>
        <comment>First line of the title picture, large bold letters. A line wider than the picture is drawn smaller.</comment>
        <translation>Interference</translation>
    </message>
    <message>
        <source>звуковых волн</source>
        <comment>Second line of the title picture, large bold letters. A line wider than the picture is drawn smaller.</comment>
        <translation>of sound waves</translation>
    </message>
    <message>
        <source>ГЕНЕРАТОР ЗВУКОВОЙ</source>
        <comment>Heading of the generator&apos;s front panel, small capitals.</comment>
        <translation>SOUND GENERATOR</translation>
    </message>
</context>
<context>
    <name>TCalculatorWindow</name>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Запятая</source>
        <translation>Decimal comma</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Divide</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Multiply</translation>
    </message>
    <message>
        <source>Вычесть</source>
        <translation>Subtract</translation>
    </message>
    <message>
        <source>Прибавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Равно</source>
        <translation>Equals</translation>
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
        <source>выкл</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Ошибка аудиоустройства</source>
        <translation>Sound device error</translation>
    </message>
    <message>
        <source>вкл</source>
        <translation>on</translation>
    </message>
    <message>
        <source>, максимум %1</source>
        <translation>, maximum %1</translation>
    </message>
    <message>
        <source>уровень %1</source>
        <translation>level %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>, уровень %1</source>
        <translation>, level %1</translation>
    </message>
    <message>
        <source>Калькулятор не найден</source>
        <translation>No calculator found</translation>
    </message>
    <message>
        <source>частота %1</source>
        <translation>frequency %1</translation>
    </message>
    <message>
        <source>синусоида высотой в полэкрана</source>
        <translation>a sine wave half the screen high</translation>
    </message>
    <message>
        <source>Генератор звуковой</source>
        <translation>Sound generator</translation>
    </message>
    <message>
        <source>Осциллограф</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <source>Индикатор уровня</source>
        <translation>Level meter</translation>
    </message>
    <message>
        <source>Бланк очищен</source>
        <translation>Answer sheet cleared</translation>
    </message>
    <message>
        <source>запятая</source>
        <translation>comma</translation>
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
        <translation>Interference of sound waves  (the program&apos;s team of authors)</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <translation>Laboratory work</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Заставка</source>
        <translation>Title page</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Интерференция, как и дифракция, присуща всем волновым процессам, какова бы ни была природа волн.
Интерференция возникает при наложении звуковых волн от двух одинаковых источников, разнесённых в пространстве.
Характерную интерференционную картину дают только когерентные сигналы, и именно такие сигналы подаются в этой работе.
Когда генератор включён, подвижным микрофоном можно найти области, где звук усиливается и где он ослабевает: наблюдатель слышит, как громкий звук сменяется почти полным его затуханием.
Если динамики компьютера разнести достаточно далеко, интерференционную картину можно отчётливо проследить, перемещаясь перед ними; лучше слушать одним ухом, закрыв другое ладонью.
Опыт прямо подтверждает, что звук есть волновой процесс.</source>
        <translation>Interference, like diffraction, belongs to every wave process, whatever the nature of the waves.
Interference arises where the sound waves of two identical sources set apart in space overlap.
Only coherent signals give the characteristic interference pattern, and such are the signals of this work.
With the generator on, the movable microphone finds the regions where the sound grows stronger and where it fades: the observer hears a loud sound give way to almost complete silence, and back again.
With the computer&apos;s loudspeakers set far enough apart, you can follow the interference pattern clearly by moving about in front of them; it works best listening with one ear, the other covered by a hand.
The experiment directly confirms that sound is a wave process.</translation>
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
        <translation>The interference pattern gives the wavelength of sound in air. Interference is widely used to measure wavelengths: from one minimum (or maximum) to the next, the path difference of the two waves changes by exactly one wavelength.

Procedure:
Switch the generator on.
Set a loud enough level and one of the generator&apos;s frequencies.
Move the microphone and find where the maxima of the interference pattern lie.
Find the path difference d1 for one of the maxima and the path difference d2 for the next maximum.
Find the wavelength from the difference d1 - d2 (or d2 - d1).
Enter the result in the field and check it.</translation>
    </message>
    <message>
        <source>ЧАСТОТА</source>
        <translation>FREQ.</translation>
    </message>
    <message>
        <source>Смещение микрофона</source>
        <translation>Microphone position</translation>
    </message>
    <message>
        <source>Не забудьте включить звук !!!</source>
        <translation>Remember to turn the sound on!!!</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>вкл</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Генератор</source>
        <translation>Generator</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 1000</source>
        <translation>Generator volume: amplitude 1000</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 2000</source>
        <translation>Generator volume: amplitude 2000</translation>
    </message>
    <message>
        <source>Частота 600 Гц</source>
        <translation>Frequency 600 Hz</translation>
    </message>
    <message>
        <source>Выбрать частоту генератора</source>
        <translation>Choose the generator&apos;s frequency</translation>
    </message>
    <message>
        <source>Частота 400 Гц</source>
        <translation>Frequency 400 Hz</translation>
    </message>
    <message>
        <source>Частота 800 Гц</source>
        <translation>Frequency 800 Hz</translation>
    </message>
    <message>
        <source>Частота 1000 Гц</source>
        <translation>Frequency 1000 Hz</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 3000</source>
        <translation>Generator volume: amplitude 3000</translation>
    </message>
    <message>
        <source>Уровень 4</source>
        <translation>Level 4</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 4000</source>
        <translation>Generator volume: amplitude 4000</translation>
    </message>
    <message>
        <source>Длина хода левой волны :</source>
        <translation>Path of the left wave:</translation>
    </message>
    <message>
        <source>см</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Номер максимума :</source>
        <translation>Order of maximum:</translation>
    </message>
    <message>
        <source>Длина волны :</source>
        <translation>Wavelength:</translation>
    </message>
    <message>
        <source>Длина хода правой волны :</source>
        <translation>Path of the right wave:</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Длина хода левой волны</source>
        <translation>Path of the left wave</translation>
    </message>
    <message>
        <source>Номер максимума</source>
        <translation>Order of maximum</translation>
    </message>
    <message>
        <source>Длина волны</source>
        <translation>Wavelength</translation>
    </message>
    <message>
        <source>Длина хода правой волны</source>
        <translation>Path of the right wave</translation>
    </message>
</context>
<context>
    <name>TPageAnnouncer</name>
    <message>
        <source>Генератор включён</source>
        <translation>Generator on</translation>
    </message>
    <message>
        <source>Генератор выключен</source>
        <translation>Generator off</translation>
    </message>
    <message>
        <source>Микрофон: %1</source>
        <translation>Microphone: %1</translation>
    </message>
    <message>
        <source>Длина волны по расчёту: %1 см</source>
        <translation>Calculated wavelength: %1 cm</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Интерференция звуковых волн</source>
        <comment>title</comment>
        <translation>Interference of sound waves</translation>
    </message>
    <message>
        <source>Интерференция</source>
        <comment>shortTitle</comment>
        <translation>Interference</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике: интерференция звуковых волн от двух громкоговорителей, измерение длины волны</source>
        <comment>description</comment>
        <translation>A physics laboratory work: the interference of sound waves from two loudspeakers, measuring the wavelength</translation>
    </message>
    <message>
        <source>Для лабораторной работы нужен JavaScript: включите его в браузере.</source>
        <comment>noScript</comment>
        <translation>The laboratory work needs JavaScript: switch it on in the browser.</translation>
    </message>
    <message>
        <source>Загрузка лабораторной работы…</source>
        <comment>loading</comment>
        <translation>Loading the laboratory work…</translation>
    </message>
    <message>
        <source>Запуск…</source>
        <comment>starting</comment>
        <translation>Starting…</translation>
    </message>
    <message>
        <source>Этот браузер не умеет запускать WebAssembly, а без него лабораторная работа не работает. Откройте её в новом браузере: Chrome, Edge, Firefox или Safari.</source>
        <comment>noWasm</comment>
        <translation>This browser cannot run WebAssembly, which the laboratory work needs. Open it in an up-to-date browser: Chrome, Edge, Firefox or Safari.</translation>
    </message>
    <message>
        <source>Этот браузер не даёт WebGL (или он выключен), а без него лабораторной работе нечем рисовать. Включите WebGL или откройте работу в другом браузере.</source>
        <comment>noWebGL</comment>
        <translation>This browser gives no WebGL (or it is switched off), which the laboratory work needs to draw. Switch WebGL on or open the work in another browser.</translation>
    </message>
    <message>
        <source>Файл %1 не загрузился: нет связи с сервером. Проверьте подключение к сети и обновите страницу.</source>
        <comment>noServer</comment>
        <translation>The file %1 did not load: the server cannot be reached. Check the network connection and reload the page.</translation>
    </message>
    <message>
        <source>Файл %1 не загрузился: сервер ответил «%2». Попросите учителя заново выложить папку лабораторной работы на сервер целиком, затем обновите страницу.</source>
        <comment>notServed</comment>
        <translation>The file %1 did not load: the server answered “%2”. Ask the teacher to put the laboratory work&apos;s folder on the server again, whole, then reload the page.</translation>
    </message>
    <message>
        <source>Файл %1 пришёл повреждённым. Обновите страницу; если это повторится, попросите учителя заново выложить папку лабораторной работы на сервер целиком.</source>
        <comment>damaged</comment>
        <translation>The file %1 arrived damaged. Reload the page; if that happens again, ask the teacher to put the laboratory work&apos;s folder on the server again, whole.</translation>
    </message>
    <message>
        <source>Файл лабораторной работы повреждён. Скопируйте его заново (например, с сервера или из архива) и откройте ещё раз.</source>
        <comment>damagedSingle</comment>
        <translation>The laboratory work&apos;s file is damaged. Copy it again (from the server or from the archive, say) and open it once more.</translation>
    </message>
    <message>
        <source>Этот браузер слишком стар, чтобы открыть лабораторную работу одним файлом. Откройте её в новом браузере: Chrome, Edge, Firefox или Safari.</source>
        <comment>oldBrowser</comment>
        <translation>This browser is too old to open the laboratory work from one file. Open it in an up-to-date browser: Chrome, Edge, Firefox or Safari.</translation>
    </message>
    <message>
        <source>Эта страница открыта как файл, а папка лабораторной работы работает только с веб-сервера. Без сервера откройте лабораторную работу одним файлом: %1, он лежит в этой же папке.</source>
        <comment>fromFile</comment>
        <translation>This page was opened as a file, but the laboratory work&apos;s folder works only from a web server. Without a server, open the laboratory work from one file: %1, which is in this same folder.</translation>
    </message>
    <message>
        <source>Открыть одним файлом</source>
        <comment>openSingle</comment>
        <translation>Open it from one file</translation>
    </message>
    <message>
        <source>Лабораторную работу не удалось загрузить. Обновите страницу.</source>
        <comment>failed</comment>
        <translation>The laboratory work could not be loaded. Reload the page.</translation>
    </message>
    <message>
        <source>Лабораторная работа остановилась из-за ошибки. Обновите страницу, чтобы начать заново.</source>
        <comment>crashed</comment>
        <translation>The laboratory work stopped on an error. Reload the page to start again.</translation>
    </message>
    <message>
        <source>Обновить страницу</source>
        <comment>reload</comment>
        <translation>Reload the page</translation>
    </message>
    <message>
        <source>Лабораторная работа закрыта.</source>
        <comment>closed</comment>
        <translation>The laboratory work is closed.</translation>
    </message>
    <message>
        <source>Открыть снова</source>
        <comment>reopen</comment>
        <translation>Open it again</translation>
    </message>
    <message>
        <source>Поверните устройство горизонтально: на такой узкой странице лабораторную работу не разглядеть. Или сделайте окно браузера шире.</source>
        <comment>turn</comment>
        <translation>Turn the device sideways: the laboratory work cannot be read on a page this narrow. Or make the browser window wider.</translation>
    </message>
</context>
</TS>

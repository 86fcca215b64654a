<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="ru_RU">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Интерференция звуковых волн</source>
        <comment>Name</comment>
        <translation>Interferenz von Schallwellen</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике</source>
        <comment>GenericName</comment>
        <translation>Physik-Laborversuch</translation>
    </message>
    <message>
        <source>Лабораторная работа: интерференция звуковых волн от двух громкоговорителей, измерение длины волны</source>
        <comment>Comment</comment>
        <translation>Laborversuch: Interferenz der Schallwellen zweier Lautsprecher, Messung der Wellenlänge</translation>
    </message>
    <message>
        <source>физика;звук;волна;интерференция;лабораторная;генератор;physics;sound;interference;</source>
        <comment>Keywords</comment>
        <translation>Physik;Schall;Welle;Interferenz;Labor;Generator;Wellenlänge;</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике: интерференция звука от двух громкоговорителей</source>
        <comment>Summary</comment>
        <translation>Physik-Laborversuch zur Interferenz des Schalls zweier Lautsprecher</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Язык:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Страница откроется заново на выбранном языке</source>
        <translation>Die Seite öffnet sich neu in der gewählten Sprache</translation>
    </message>
    <message>
        <source>Русский</source>
        <comment>The name of this language, as its speakers write it</comment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Интерференция</source>
        <comment>First line of the title picture, large bold letters. A line wider than the picture is drawn smaller.</comment>
        <translation>Interferenz</translation>
    </message>
    <message>
        <source>звуковых волн</source>
        <comment>Second line of the title picture, large bold letters. A line wider than the picture is drawn smaller.</comment>
        <translation>von Schallwellen</translation>
    </message>
    <message>
        <source>ГЕНЕРАТОР ЗВУКОВОЙ</source>
        <comment>Heading of the generator&apos;s front panel, small capitals.</comment>
        <translation>TONGENERATOR</translation>
    </message>
</context>
<context>
    <name>TCalculatorWindow</name>
    <message>
        <source>Калькулятор</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Запятая</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Geteilt durch</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Вычесть</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Прибавить</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Равно</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Fehler</translation>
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
        <translation>, Maximum %1</translation>
    </message>
    <message>
        <source>вкл</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>выкл</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>уровень %1</source>
        <translation>Pegel %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>, уровень %1</source>
        <translation>, Pegel %1</translation>
    </message>
    <message>
        <source>Ошибка аудиоустройства</source>
        <translation>Fehler des Audiogeräts</translation>
    </message>
    <message>
        <source>Калькулятор не найден</source>
        <translation>Kein Rechner gefunden</translation>
    </message>
    <message>
        <source>частота %1</source>
        <translation>Frequenz %1</translation>
    </message>
    <message>
        <source>синусоида высотой в полэкрана</source>
        <translation>eine Sinuskurve, halb so hoch wie der Bildschirm</translation>
    </message>
    <message>
        <source>Генератор звуковой</source>
        <translation>Tongenerator</translation>
    </message>
    <message>
        <source>Осциллограф</source>
        <translation>Oszilloskop</translation>
    </message>
    <message>
        <source>Индикатор уровня</source>
        <translation>Pegelanzeige</translation>
    </message>
    <message>
        <source>Бланк очищен</source>
        <translation>Antwortblatt gelöscht</translation>
    </message>
    <message>
        <source>запятая</source>
        <translation>Komma</translation>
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
        <translation>Interferenz von Schallwellen  (das Autorenteam des Programms)</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <translation>Durchführung</translation>
    </message>
    <message>
        <source>Заставка</source>
        <translation>Titelseite</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <translation>Laborversuch</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Интерференция, как и дифракция, присуща всем волновым процессам, какова бы ни была природа волн.
Интерференция возникает при наложении звуковых волн от двух одинаковых источников, разнесённых в пространстве.
Характерную интерференционную картину дают только когерентные сигналы, и именно такие сигналы подаются в этой работе.
Когда генератор включён, подвижным микрофоном можно найти области, где звук усиливается и где он ослабевает: наблюдатель слышит, как громкий звук сменяется почти полным его затуханием.
Если динамики компьютера разнести достаточно далеко, интерференционную картину можно отчётливо проследить, перемещаясь перед ними; лучше слушать одним ухом, закрыв другое ладонью.
Опыт прямо подтверждает, что звук есть волновой процесс.</source>
        <translation>Interferenz tritt wie die Beugung bei allen Wellenvorgängen auf, gleich welcher Natur die Wellen sind.
Interferenz entsteht, wenn sich die Schallwellen zweier gleicher, räumlich getrennter Quellen überlagern.
Nur kohärente Signale ergeben das typische Interferenzmuster, und genau solche Signale liefert dieser Versuch.
Bei eingeschaltetem Generator findet man mit dem beweglichen Mikrofon Bereiche, in denen der Schall verstärkt, und solche, in denen er abgeschwächt wird: Der Beobachter hört lauten Schall und fast völlige Stille einander abwechseln.
Stellt man die Lautsprecher des Computers weit genug auseinander, kann man das Interferenzmuster deutlich verfolgen, indem man vor ihnen hin und her geht; am besten hört man mit einem Ohr und hält das andere mit der Hand zu.
Der Versuch bestätigt unmittelbar, dass Schall ein Wellenvorgang ist.</translation>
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
        <translation>Aus dem Interferenzmuster lässt sich die Wellenlänge des Schalls in Luft bestimmen. Interferenz dient oft zur Messung von Wellenlängen: Von einem Minimum (oder Maximum) zum nächsten ändert sich der Gangunterschied der beiden Wellen um genau eine Wellenlänge.

Durchführung:
Schalten Sie den Generator ein.
Stellen Sie eine ausreichende Lautstärke und eine der Frequenzen des Generators ein.
Verschieben Sie das Mikrofon und bestimmen Sie die Lage der Interferenzmaxima.
Bestimmen Sie den Gangunterschied d1 an einem Maximum und den Gangunterschied d2 am nächsten.
Bestimmen Sie die Wellenlänge aus der Differenz d1 - d2 (oder d2 - d1).
Tragen Sie das Ergebnis in das Feld ein und prüfen Sie es.</translation>
    </message>
    <message>
        <source>ЧАСТОТА</source>
        <translation>FREQ.</translation>
    </message>
    <message>
        <source>Смещение микрофона</source>
        <translation>Mikrofonposition</translation>
    </message>
    <message>
        <source>Не забудьте включить звук !!!</source>
        <translation>Ton einschalten nicht vergessen!!!</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>вкл</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>Генератор</source>
        <translation>Generator</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>Pegel 1</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 1000</source>
        <translation>Lautstärke des Generators: Amplitude 1000</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>Pegel 2</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 2000</source>
        <translation>Lautstärke des Generators: Amplitude 2000</translation>
    </message>
    <message>
        <source>Частота 600 Гц</source>
        <translation>Frequenz 600 Hz</translation>
    </message>
    <message>
        <source>Выбрать частоту генератора</source>
        <translation>Frequenz des Generators wählen</translation>
    </message>
    <message>
        <source>Частота 400 Гц</source>
        <translation>Frequenz 400 Hz</translation>
    </message>
    <message>
        <source>Частота 800 Гц</source>
        <translation>Frequenz 800 Hz</translation>
    </message>
    <message>
        <source>Частота 1000 Гц</source>
        <translation>Frequenz 1000 Hz</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>Pegel 3</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 3000</source>
        <translation>Lautstärke des Generators: Amplitude 3000</translation>
    </message>
    <message>
        <source>Уровень 4</source>
        <translation>Pegel 4</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 4000</source>
        <translation>Lautstärke des Generators: Amplitude 4000</translation>
    </message>
    <message>
        <source>Длина хода левой волны</source>
        <translation>Weg der linken Welle</translation>
    </message>
    <message>
        <source>Длина хода левой волны :</source>
        <translation>Weg der linken Welle:</translation>
    </message>
    <message>
        <source>см</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Номер максимума</source>
        <translation>Nummer des Maximums</translation>
    </message>
    <message>
        <source>Номер максимума :</source>
        <translation>Nr. des Maximums:</translation>
    </message>
    <message>
        <source>Длина волны</source>
        <translation>Wellenlänge</translation>
    </message>
    <message>
        <source>Длина волны :</source>
        <translation>Wellenlänge:</translation>
    </message>
    <message>
        <source>Длина хода правой волны</source>
        <translation>Weg der rechten Welle</translation>
    </message>
    <message>
        <source>Длина хода правой волны :</source>
        <translation>Weg der rechten Welle:</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>TPageAnnouncer</name>
    <message>
        <source>Генератор включён</source>
        <translation>Generator ein</translation>
    </message>
    <message>
        <source>Генератор выключен</source>
        <translation>Generator aus</translation>
    </message>
    <message>
        <source>Микрофон: %1</source>
        <translation>Mikrofon: %1</translation>
    </message>
    <message>
        <source>Длина волны по расчёту: %1 см</source>
        <translation>Berechnete Wellenlänge: %1 cm</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Интерференция звуковых волн</source>
        <comment>title</comment>
        <translation>Interferenz von Schallwellen</translation>
    </message>
    <message>
        <source>Интерференция</source>
        <comment>shortTitle</comment>
        <translation>Interferenz</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике: интерференция звуковых волн от двух громкоговорителей, измерение длины волны</source>
        <comment>description</comment>
        <translation>Physikalischer Laborversuch: die Interferenz der Schallwellen zweier Lautsprecher und die Messung der Wellenlänge</translation>
    </message>
    <message>
        <source>Для лабораторной работы нужен JavaScript: включите его в браузере.</source>
        <comment>noScript</comment>
        <translation>Der Laborversuch braucht JavaScript: Schalten Sie es im Browser ein.</translation>
    </message>
    <message>
        <source>Загрузка лабораторной работы…</source>
        <comment>loading</comment>
        <translation>Der Laborversuch wird geladen…</translation>
    </message>
    <message>
        <source>Запуск…</source>
        <comment>starting</comment>
        <translation>Wird gestartet…</translation>
    </message>
    <message>
        <source>Этот браузер не умеет запускать WebAssembly, а без него лабораторная работа не работает. Откройте её в новом браузере: Chrome, Edge, Firefox или Safari.</source>
        <comment>noWasm</comment>
        <translation>Dieser Browser kann kein WebAssembly ausführen, ohne das der Laborversuch nicht läuft. Öffnen Sie ihn in einem aktuellen Browser: Chrome, Edge, Firefox oder Safari.</translation>
    </message>
    <message>
        <source>Этот браузер не даёт WebGL (или он выключен), а без него лабораторной работе нечем рисовать. Включите WebGL или откройте работу в другом браузере.</source>
        <comment>noWebGL</comment>
        <translation>Dieser Browser bietet kein WebGL (oder es ist ausgeschaltet), ohne das der Laborversuch nichts zeichnen kann. Schalten Sie WebGL ein oder öffnen Sie den Versuch in einem anderen Browser.</translation>
    </message>
    <message>
        <source>Файл %1 не загрузился: нет связи с сервером. Проверьте подключение к сети и обновите страницу.</source>
        <comment>noServer</comment>
        <translation>Die Datei %1 wurde nicht geladen: Der Server ist nicht erreichbar. Prüfen Sie die Netzwerkverbindung und laden Sie die Seite neu.</translation>
    </message>
    <message>
        <source>Файл %1 не загрузился: сервер ответил «%2». Попросите учителя заново выложить папку лабораторной работы на сервер целиком, затем обновите страницу.</source>
        <comment>notServed</comment>
        <translation>Die Datei %1 wurde nicht geladen: Der Server antwortete „%2“. Bitten Sie die Lehrkraft, den Ordner des Laborversuchs noch einmal vollständig auf den Server zu legen, und laden Sie dann die Seite neu.</translation>
    </message>
    <message>
        <source>Файл %1 пришёл повреждённым. Обновите страницу; если это повторится, попросите учителя заново выложить папку лабораторной работы на сервер целиком.</source>
        <comment>damaged</comment>
        <translation>Die Datei %1 kam beschädigt an. Laden Sie die Seite neu; geschieht das wieder, bitten Sie die Lehrkraft, den Ordner des Laborversuchs noch einmal vollständig auf den Server zu legen.</translation>
    </message>
    <message>
        <source>Файл лабораторной работы повреждён. Скопируйте его заново (например, с сервера или из архива) и откройте ещё раз.</source>
        <comment>damagedSingle</comment>
        <translation>Die Datei des Laborversuchs ist beschädigt. Kopieren Sie sie noch einmal (etwa vom Server oder aus dem Archiv) und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>Этот браузер слишком стар, чтобы открыть лабораторную работу одним файлом. Откройте её в новом браузере: Chrome, Edge, Firefox или Safari.</source>
        <comment>oldBrowser</comment>
        <translation>Dieser Browser ist zu alt, um den Laborversuch aus einer einzigen Datei zu öffnen. Öffnen Sie ihn in einem aktuellen Browser: Chrome, Edge, Firefox oder Safari.</translation>
    </message>
    <message>
        <source>Эта страница открыта как файл, а папка лабораторной работы работает только с веб-сервера. Без сервера откройте лабораторную работу одним файлом: %1, он лежит в этой же папке.</source>
        <comment>fromFile</comment>
        <translation>Diese Seite wurde als Datei geöffnet, der Ordner des Laborversuchs läuft aber nur von einem Webserver. Ohne Server öffnen Sie den Laborversuch aus einer einzigen Datei: %1, sie liegt in demselben Ordner.</translation>
    </message>
    <message>
        <source>Открыть одним файлом</source>
        <comment>openSingle</comment>
        <translation>Aus einer Datei öffnen</translation>
    </message>
    <message>
        <source>Лабораторную работу не удалось загрузить. Обновите страницу.</source>
        <comment>failed</comment>
        <translation>Der Laborversuch konnte nicht geladen werden. Laden Sie die Seite neu.</translation>
    </message>
    <message>
        <source>Лабораторная работа остановилась из-за ошибки. Обновите страницу, чтобы начать заново.</source>
        <comment>crashed</comment>
        <translation>Der Laborversuch wurde durch einen Fehler angehalten. Laden Sie die Seite neu, um von vorn zu beginnen.</translation>
    </message>
    <message>
        <source>Обновить страницу</source>
        <comment>reload</comment>
        <translation>Seite neu laden</translation>
    </message>
    <message>
        <source>Лабораторная работа закрыта.</source>
        <comment>closed</comment>
        <translation>Der Laborversuch ist geschlossen.</translation>
    </message>
    <message>
        <source>Открыть снова</source>
        <comment>reopen</comment>
        <translation>Wieder öffnen</translation>
    </message>
    <message>
        <source>Поверните устройство горизонтально: на такой узкой странице лабораторную работу не разглядеть. Или сделайте окно браузера шире.</source>
        <comment>turn</comment>
        <translation>Drehen Sie das Gerät quer: Auf einer so schmalen Seite ist der Laborversuch nicht zu lesen. Oder machen Sie das Browserfenster breiter.</translation>
    </message>
</context>
</TS>

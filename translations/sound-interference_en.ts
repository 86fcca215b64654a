<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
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
</TS>

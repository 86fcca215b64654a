<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru_RU">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Интерференция звуковых волн</source>
        <comment>Name</comment>
        <translation>Інтерференція звукових хвиль</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике</source>
        <comment>GenericName</comment>
        <translation>Лабораторна робота з фізики</translation>
    </message>
    <message>
        <source>Лабораторная работа: интерференция звуковых волн от двух громкоговорителей, измерение длины волны</source>
        <comment>Comment</comment>
        <translation>Лабораторна робота: інтерференція звукових хвиль від двох гучномовців, вимірювання довжини хвилі</translation>
    </message>
    <message>
        <source>физика;звук;волна;интерференция;лабораторная;генератор;physics;sound;interference;</source>
        <comment>Keywords</comment>
        <translation>фізика;звук;хвиля;інтерференція;лабораторна;генератор;довжина хвилі;</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике: интерференция звука от двух громкоговорителей</source>
        <comment>Summary</comment>
        <translation>Лабораторна робота з фізики: інтерференція звуку від двох гучномовців</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Язык:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>Страница откроется заново на выбранном языке</source>
        <translation>Сторінка відкриється знову вибраною мовою</translation>
    </message>
    <message>
        <source>Русский</source>
        <comment>The name of this language, as its speakers write it</comment>
        <translation>Українська</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Интерференция</source>
        <comment>First line of the title picture, large bold letters. A line wider than the picture is drawn smaller.</comment>
        <translation>Інтерференція</translation>
    </message>
    <message>
        <source>звуковых волн</source>
        <comment>Second line of the title picture, large bold letters. A line wider than the picture is drawn smaller.</comment>
        <translation>звукових хвиль</translation>
    </message>
    <message>
        <source>ГЕНЕРАТОР ЗВУКОВОЙ</source>
        <comment>Heading of the generator&apos;s front panel, small capitals.</comment>
        <translation>ЗВУКОВИЙ ГЕНЕРАТОР</translation>
    </message>
</context>
<context>
    <name>TCalculatorWindow</name>
    <message>
        <source>Калькулятор</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Запятая</source>
        <translation>Кома</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Поділити</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Помножити</translation>
    </message>
    <message>
        <source>Вычесть</source>
        <translation>Відняти</translation>
    </message>
    <message>
        <source>Прибавить</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Равно</source>
        <translation>Дорівнює</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Помилка</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>%1 Гц</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <source>%1 см, %2 см</source>
        <translation>%1 см, %2 см</translation>
    </message>
    <message>
        <source>, максимум %1</source>
        <translation>, максимум %1</translation>
    </message>
    <message>
        <source>вкл</source>
        <translation>увімк</translation>
    </message>
    <message>
        <source>выкл</source>
        <translation>вимк</translation>
    </message>
    <message>
        <source>уровень %1</source>
        <translation>рівень %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>, уровень %1</source>
        <translation>, рівень %1</translation>
    </message>
    <message>
        <source>Ошибка аудиоустройства</source>
        <translation>Помилка аудіопристрою</translation>
    </message>
    <message>
        <source>Калькулятор не найден</source>
        <translation>Калькулятор не знайдено</translation>
    </message>
    <message>
        <source>частота %1</source>
        <translation>частота %1</translation>
    </message>
    <message>
        <source>синусоида высотой в полэкрана</source>
        <translation>синусоїда заввишки в пів екрана</translation>
    </message>
    <message>
        <source>Генератор звуковой</source>
        <translation>Звуковий генератор</translation>
    </message>
    <message>
        <source>Осциллограф</source>
        <translation>Осцилограф</translation>
    </message>
    <message>
        <source>Индикатор уровня</source>
        <translation>Індикатор рівня</translation>
    </message>
    <message>
        <source>Бланк очищен</source>
        <translation>Бланк очищено</translation>
    </message>
    <message>
        <source>запятая</source>
        <translation>кома</translation>
    </message>
    <message>
        <source>см</source>
        <translation>см</translation>
    </message>
</context>
<context>
    <name>TForm1Layout</name>
    <message>
        <source>Интерференция звуковых волн  (авторский коллектив разработчиков программы)</source>
        <translation>Інтерференція звукових хвиль  (авторський колектив розробників програми)</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <translation>Хід роботи</translation>
    </message>
    <message>
        <source>Заставка</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <translation>Лабораторна робота</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <translation>Експеримент</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Интерференция, как и дифракция, присуща всем волновым процессам, какова бы ни была природа волн.
Интерференция возникает при наложении звуковых волн от двух одинаковых источников, разнесённых в пространстве.
Характерную интерференционную картину дают только когерентные сигналы, и именно такие сигналы подаются в этой работе.
Когда генератор включён, подвижным микрофоном можно найти области, где звук усиливается и где он ослабевает: наблюдатель слышит, как громкий звук сменяется почти полным его затуханием.
Если динамики компьютера разнести достаточно далеко, интерференционную картину можно отчётливо проследить, перемещаясь перед ними; лучше слушать одним ухом, закрыв другое ладонью.
Опыт прямо подтверждает, что звук есть волновой процесс.</source>
        <translation>Інтерференція, як і дифракція, властива всім хвильовим процесам, незалежно від природи хвиль.
Інтерференція виникає під час накладання звукових хвиль від двох однакових джерел, рознесених у просторі.
Характерну інтерференційну картину дають лише когерентні сигнали, і саме такі сигнали подаються в цій роботі.
Коли генератор увімкнено, рухомим мікрофоном можна знайти області, де звук підсилюється і де він послаблюється: спостерігач чує, як гучний звук змінюється майже повним його згасанням.
Якщо рознести динаміки комп’ютера досить далеко, інтерференційну картину можна чітко простежити, переміщуючись перед ними; краще слухати одним вухом, закривши друге долонею.
Дослід безпосередньо підтверджує, що звук є хвильовим процесом.</translation>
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
        <translation>За інтерференційною картиною можна знайти довжину звукової хвилі в повітрі. Інтерференцію широко застосовують для вимірювання довжин хвиль: від одного мінімуму (або максимуму) до сусіднього різниця ходу двох хвиль змінюється рівно на одну довжину хвилі.

Хід роботи:
Увімкніть генератор.
Встановіть достатній рівень гучності та одну з частот генератора.
Переміщуючи мікрофон, визначте положення максимумів в інтерференційній картині.
Визначте різницю ходу хвиль d1 для одного з максимумів і різницю ходу d2 для наступного максимуму.
Визначте довжину хвилі за різницею d1 - d2 (або d2 - d1).
Занесіть результат у поле та перевірте його.</translation>
    </message>
    <message>
        <source>ЧАСТОТА</source>
        <translation>ЧАСТОТА</translation>
    </message>
    <message>
        <source>Смещение микрофона</source>
        <translation>Зміщення мікрофона</translation>
    </message>
    <message>
        <source>Не забудьте включить звук !!!</source>
        <translation>Не забудьте увімкнути звук!!!</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Мікрофон</translation>
    </message>
    <message>
        <source>вкл</source>
        <translation>увімк</translation>
    </message>
    <message>
        <source>Генератор</source>
        <translation>Генератор</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>Рівень 1</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 1000</source>
        <translation>Гучність генератора: амплітуда 1000</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>Рівень 2</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 2000</source>
        <translation>Гучність генератора: амплітуда 2000</translation>
    </message>
    <message>
        <source>Частота 600 Гц</source>
        <translation>Частота 600 Гц</translation>
    </message>
    <message>
        <source>Выбрать частоту генератора</source>
        <translation>Вибрати частоту генератора</translation>
    </message>
    <message>
        <source>Частота 400 Гц</source>
        <translation>Частота 400 Гц</translation>
    </message>
    <message>
        <source>Частота 800 Гц</source>
        <translation>Частота 800 Гц</translation>
    </message>
    <message>
        <source>Частота 1000 Гц</source>
        <translation>Частота 1000 Гц</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>Рівень 3</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 3000</source>
        <translation>Гучність генератора: амплітуда 3000</translation>
    </message>
    <message>
        <source>Уровень 4</source>
        <translation>Рівень 4</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 4000</source>
        <translation>Гучність генератора: амплітуда 4000</translation>
    </message>
    <message>
        <source>Длина хода левой волны</source>
        <translation>Довжина ходу лівої хвилі</translation>
    </message>
    <message>
        <source>Длина хода левой волны :</source>
        <translation>Довжина ходу лівої хвилі:</translation>
    </message>
    <message>
        <source>см</source>
        <translation>см</translation>
    </message>
    <message>
        <source>Номер максимума</source>
        <translation>Номер максимуму</translation>
    </message>
    <message>
        <source>Номер максимума :</source>
        <translation>Номер максимуму:</translation>
    </message>
    <message>
        <source>Длина волны</source>
        <translation>Довжина хвилі</translation>
    </message>
    <message>
        <source>Длина волны :</source>
        <translation>Довжина хвилі:</translation>
    </message>
    <message>
        <source>Длина хода правой волны</source>
        <translation>Довжина ходу правої хвилі</translation>
    </message>
    <message>
        <source>Длина хода правой волны :</source>
        <translation>Довжина ходу правої хвилі:</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Скинути</translation>
    </message>
</context>
<context>
    <name>TPageAnnouncer</name>
    <message>
        <source>Генератор включён</source>
        <translation>Генератор увімкнено</translation>
    </message>
    <message>
        <source>Генератор выключен</source>
        <translation>Генератор вимкнено</translation>
    </message>
    <message>
        <source>Микрофон: %1</source>
        <translation>Мікрофон: %1</translation>
    </message>
    <message>
        <source>Длина волны по расчёту: %1 см</source>
        <translation>Довжина хвилі за розрахунком: %1 см</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Интерференция звуковых волн</source>
        <comment>title</comment>
        <translation>Інтерференція звукових хвиль</translation>
    </message>
    <message>
        <source>Интерференция</source>
        <comment>shortTitle</comment>
        <translation>Інтерференція</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике: интерференция звуковых волн от двух громкоговорителей, измерение длины волны</source>
        <comment>description</comment>
        <translation>Лабораторна робота з фізики: інтерференція звукових хвиль від двох гучномовців, вимірювання довжини хвилі</translation>
    </message>
    <message>
        <source>Для лабораторной работы нужен JavaScript: включите его в браузере.</source>
        <comment>noScript</comment>
        <translation>Для лабораторної роботи потрібен JavaScript: увімкніть його в браузері.</translation>
    </message>
    <message>
        <source>Загрузка лабораторной работы…</source>
        <comment>loading</comment>
        <translation>Завантаження лабораторної роботи…</translation>
    </message>
    <message>
        <source>Запуск…</source>
        <comment>starting</comment>
        <translation>Запуск…</translation>
    </message>
    <message>
        <source>Этот браузер не умеет запускать WebAssembly, а без него лабораторная работа не работает. Откройте её в новом браузере: Chrome, Edge, Firefox или Safari.</source>
        <comment>noWasm</comment>
        <translation>Цей браузер не вміє запускати WebAssembly, а без нього лабораторна робота не працює. Відкрийте її в новому браузері: Chrome, Edge, Firefox або Safari.</translation>
    </message>
    <message>
        <source>Этот браузер не даёт WebGL (или он выключен), а без него лабораторной работе нечем рисовать. Включите WebGL или откройте работу в другом браузере.</source>
        <comment>noWebGL</comment>
        <translation>Цей браузер не дає WebGL (або його вимкнено), а без нього лабораторній роботі нічим малювати. Увімкніть WebGL або відкрийте роботу в іншому браузері.</translation>
    </message>
    <message>
        <source>Файл %1 не загрузился: нет связи с сервером. Проверьте подключение к сети и обновите страницу.</source>
        <comment>noServer</comment>
        <translation>Файл %1 не завантажився: немає зв’язку із сервером. Перевірте підключення до мережі й оновіть сторінку.</translation>
    </message>
    <message>
        <source>Файл %1 не загрузился: сервер ответил «%2». Попросите учителя заново выложить папку лабораторной работы на сервер целиком, затем обновите страницу.</source>
        <comment>notServed</comment>
        <translation>Файл %1 не завантажився: сервер відповів «%2». Попросіть учителя знову викласти папку лабораторної роботи на сервер повністю, потім оновіть сторінку.</translation>
    </message>
    <message>
        <source>Файл %1 пришёл повреждённым. Обновите страницу; если это повторится, попросите учителя заново выложить папку лабораторной работы на сервер целиком.</source>
        <comment>damaged</comment>
        <translation>Файл %1 надійшов пошкодженим. Оновіть сторінку; якщо це повториться, попросіть учителя знову викласти папку лабораторної роботи на сервер повністю.</translation>
    </message>
    <message>
        <source>Файл лабораторной работы повреждён. Скопируйте его заново (например, с сервера или из архива) и откройте ещё раз.</source>
        <comment>damagedSingle</comment>
        <translation>Файл лабораторної роботи пошкоджено. Скопіюйте його знову (наприклад, із сервера чи з архіву) і відкрийте ще раз.</translation>
    </message>
    <message>
        <source>Этот браузер слишком стар, чтобы открыть лабораторную работу одним файлом. Откройте её в новом браузере: Chrome, Edge, Firefox или Safari.</source>
        <comment>oldBrowser</comment>
        <translation>Цей браузер надто старий, щоб відкрити лабораторну роботу одним файлом. Відкрийте її в новому браузері: Chrome, Edge, Firefox або Safari.</translation>
    </message>
    <message>
        <source>Эта страница открыта как файл, а папка лабораторной работы работает только с веб-сервера. Без сервера откройте лабораторную работу одним файлом: %1, он лежит в этой же папке.</source>
        <comment>fromFile</comment>
        <translation>Цю сторінку відкрито як файл, а папка лабораторної роботи працює лише з вебсервера. Без сервера відкрийте лабораторну роботу одним файлом: %1, він лежить у цій самій папці.</translation>
    </message>
    <message>
        <source>Открыть одним файлом</source>
        <comment>openSingle</comment>
        <translation>Відкрити одним файлом</translation>
    </message>
    <message>
        <source>Лабораторную работу не удалось загрузить. Обновите страницу.</source>
        <comment>failed</comment>
        <translation>Лабораторну роботу не вдалося завантажити. Оновіть сторінку.</translation>
    </message>
    <message>
        <source>Лабораторная работа остановилась из-за ошибки. Обновите страницу, чтобы начать заново.</source>
        <comment>crashed</comment>
        <translation>Лабораторна робота зупинилася через помилку. Оновіть сторінку, щоб почати знову.</translation>
    </message>
    <message>
        <source>Обновить страницу</source>
        <comment>reload</comment>
        <translation>Оновити сторінку</translation>
    </message>
    <message>
        <source>Лабораторная работа закрыта.</source>
        <comment>closed</comment>
        <translation>Лабораторну роботу закрито.</translation>
    </message>
    <message>
        <source>Открыть снова</source>
        <comment>reopen</comment>
        <translation>Відкрити знову</translation>
    </message>
    <message>
        <source>Поверните устройство горизонтально: на такой узкой странице лабораторную работу не разглядеть. Или сделайте окно браузера шире.</source>
        <comment>turn</comment>
        <translation>Поверніть пристрій горизонтально: на такій вузькій сторінці лабораторну роботу не розгледіти. Або зробіть вікно браузера ширшим.</translation>
    </message>
</context>
</TS>

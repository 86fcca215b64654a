<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk" sourcelanguage="ru_RU">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Интерференция звуковых волн</source>
        <comment>Name</comment>
        <translation>Дыбыс толқындарының интерференциясы</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике</source>
        <comment>GenericName</comment>
        <translation>Физикадан зертханалық жұмыс</translation>
    </message>
    <message>
        <source>Лабораторная работа: интерференция звуковых волн от двух громкоговорителей, измерение длины волны</source>
        <comment>Comment</comment>
        <translation>Зертханалық жұмыс: екі дауыс зорайтқыштан шыққан дыбыс толқындарының интерференциясы, толқын ұзындығын өлшеу</translation>
    </message>
    <message>
        <source>физика;звук;волна;интерференция;лабораторная;генератор;physics;sound;interference;</source>
        <comment>Keywords</comment>
        <translation>физика;дыбыс;толқын;интерференция;зертханалық;генератор;толқын ұзындығы;</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике: интерференция звука от двух громкоговорителей</source>
        <comment>Summary</comment>
        <translation>Физикадан зертханалық жұмыс: екі дауыс зорайтқыштан шыққан дыбыстың интерференциясы</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Язык:</source>
        <translation>Тіл:</translation>
    </message>
    <message>
        <source>Страница откроется заново на выбранном языке</source>
        <translation>Бет таңдалған тілде қайта ашылады</translation>
    </message>
    <message>
        <source>Русский</source>
        <comment>The name of this language, as its speakers write it</comment>
        <translation>Қазақша</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Интерференция</source>
        <comment>First line of the title picture, large bold letters. A line wider than the picture is drawn smaller.</comment>
        <translation>Дыбыс толқындарының</translation>
    </message>
    <message>
        <source>звуковых волн</source>
        <comment>Second line of the title picture, large bold letters. A line wider than the picture is drawn smaller.</comment>
        <translation>интерференциясы</translation>
    </message>
    <message>
        <source>ГЕНЕРАТОР ЗВУКОВОЙ</source>
        <comment>Heading of the generator&apos;s front panel, small capitals.</comment>
        <translation>ДЫБЫС ГЕНЕРАТОРЫ</translation>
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
        <translation>Нәтиже</translation>
    </message>
    <message>
        <source>Запятая</source>
        <translation>Үтір</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Бөлу</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Көбейту</translation>
    </message>
    <message>
        <source>Вычесть</source>
        <translation>Азайту</translation>
    </message>
    <message>
        <source>Прибавить</source>
        <translation>Қосу</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Тазарту</translation>
    </message>
    <message>
        <source>Равно</source>
        <translation>Тең</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Қате</translation>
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
        <translation>қосу</translation>
    </message>
    <message>
        <source>выкл</source>
        <translation>өшіру</translation>
    </message>
    <message>
        <source>уровень %1</source>
        <translation>деңгей %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>бос</translation>
    </message>
    <message>
        <source>, уровень %1</source>
        <translation>, деңгей %1</translation>
    </message>
    <message>
        <source>Ошибка аудиоустройства</source>
        <translation>Дыбыс құрылғысының қатесі</translation>
    </message>
    <message>
        <source>Калькулятор не найден</source>
        <translation>Калькулятор табылмады</translation>
    </message>
    <message>
        <source>частота %1</source>
        <translation>жиілік %1</translation>
    </message>
    <message>
        <source>синусоида высотой в полэкрана</source>
        <translation>биіктігі жарты экрандай синусоида</translation>
    </message>
    <message>
        <source>Генератор звуковой</source>
        <translation>Дыбыс генераторы</translation>
    </message>
    <message>
        <source>Осциллограф</source>
        <translation>Осциллограф</translation>
    </message>
    <message>
        <source>Индикатор уровня</source>
        <translation>Деңгей индикаторы</translation>
    </message>
    <message>
        <source>Бланк очищен</source>
        <translation>Бланк тазартылды</translation>
    </message>
    <message>
        <source>запятая</source>
        <translation>үтір</translation>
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
        <translation>Дыбыс толқындарының интерференциясы  (бағдарлама авторларының ұжымы)</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <translation>Жұмыс реті</translation>
    </message>
    <message>
        <source>Заставка</source>
        <translation>Бастапқы бет</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <translation>Зертханалық жұмыс</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <translation>Тәжірибе</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Жабу</translation>
    </message>
    <message>
        <source>Интерференция, как и дифракция, присуща всем волновым процессам, какова бы ни была природа волн.
Интерференция возникает при наложении звуковых волн от двух одинаковых источников, разнесённых в пространстве.
Характерную интерференционную картину дают только когерентные сигналы, и именно такие сигналы подаются в этой работе.
Когда генератор включён, подвижным микрофоном можно найти области, где звук усиливается и где он ослабевает: наблюдатель слышит, как громкий звук сменяется почти полным его затуханием.
Если динамики компьютера разнести достаточно далеко, интерференционную картину можно отчётливо проследить, перемещаясь перед ними; лучше слушать одним ухом, закрыв другое ладонью.
Опыт прямо подтверждает, что звук есть волновой процесс.</source>
        <translation>Интерференция, дифракция сияқты, табиғатына қарамастан барлық толқындық процестерге тән.
Интерференция кеңістікте бір-бірінен алшақ орналасқан екі бірдей көзден шыққан дыбыс толқындары қабаттасқанда пайда болады.
Сипатты интерференциялық суретті тек когерентті сигналдар береді, ал осы жұмыста дәл солар беріледі.
Генератор қосулы кезде жылжымалы микрофонмен дыбыс күшейетін және әлсірейтін аймақтарды табуға болады: бақылаушы қатты дыбыстың толық дерлік өшуге ауысатынын естиді.
Компьютердің динамиктерін бір-бірінен жеткілікті алыс қойса, олардың алдында жүріп, интерференциялық суретті анық байқауға болады; бір құлақты алақанмен жауып, екіншісімен тыңдаған дұрыс.
Тәжірибе дыбыстың толқындық процесс екенін тікелей дәлелдейді.</translation>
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
        <translation>Интерференциялық сурет бойынша ауадағы дыбыс толқынының ұзындығын табуға болады. Интерференция толқын ұзындықтарын өлшеу үшін кеңінен қолданылады: бір минимумнан (немесе максимумнан) көршісіне дейін екі толқынның жүріс айырымы дәл бір толқын ұзындығына өзгереді.

Жұмыс реті:
Генераторды қосыңыз.
Жеткілікті дыбыс деңгейін және генератордың бір жиілігін орнатыңыз.
Микрофонды жылжыта отырып, интерференциялық суреттегі максимумдардың орнын анықтаңыз.
Бір максимум үшін толқындардың жүріс айырымы d1-ді, келесі максимум үшін d2-ні анықтаңыз.
Толқын ұзындығын d1 - d2 (немесе d2 - d1) айырымы бойынша анықтаңыз.
Нәтижені өріске енгізіп, оны тексеріңіз.</translation>
    </message>
    <message>
        <source>ЧАСТОТА</source>
        <translation>ЖИІЛІК</translation>
    </message>
    <message>
        <source>Смещение микрофона</source>
        <translation>Микрофонның ығысуы</translation>
    </message>
    <message>
        <source>Не забудьте включить звук !!!</source>
        <translation>Дыбысты қосуды ұмытпаңыз!!!</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>вкл</source>
        <translation>қосу</translation>
    </message>
    <message>
        <source>Генератор</source>
        <translation>Генератор</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>Деңгей 1</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 1000</source>
        <translation>Генератордың дыбыс қаттылығы: амплитуда 1000</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>Деңгей 2</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 2000</source>
        <translation>Генератордың дыбыс қаттылығы: амплитуда 2000</translation>
    </message>
    <message>
        <source>Частота 600 Гц</source>
        <translation>Жиілік 600 Гц</translation>
    </message>
    <message>
        <source>Выбрать частоту генератора</source>
        <translation>Генератор жиілігін таңдау</translation>
    </message>
    <message>
        <source>Частота 400 Гц</source>
        <translation>Жиілік 400 Гц</translation>
    </message>
    <message>
        <source>Частота 800 Гц</source>
        <translation>Жиілік 800 Гц</translation>
    </message>
    <message>
        <source>Частота 1000 Гц</source>
        <translation>Жиілік 1000 Гц</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>Деңгей 3</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 3000</source>
        <translation>Генератордың дыбыс қаттылығы: амплитуда 3000</translation>
    </message>
    <message>
        <source>Уровень 4</source>
        <translation>Деңгей 4</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 4000</source>
        <translation>Генератордың дыбыс қаттылығы: амплитуда 4000</translation>
    </message>
    <message>
        <source>Длина хода левой волны</source>
        <translation>Сол толқынның жолы</translation>
    </message>
    <message>
        <source>Длина хода левой волны :</source>
        <translation>Сол толқынның жолы:</translation>
    </message>
    <message>
        <source>см</source>
        <translation>см</translation>
    </message>
    <message>
        <source>Номер максимума</source>
        <translation>Максимум нөмірі</translation>
    </message>
    <message>
        <source>Номер максимума :</source>
        <translation>Максимум нөмірі:</translation>
    </message>
    <message>
        <source>Длина волны</source>
        <translation>Толқын ұзындығы</translation>
    </message>
    <message>
        <source>Длина волны :</source>
        <translation>Толқын ұзындығы:</translation>
    </message>
    <message>
        <source>Длина хода правой волны</source>
        <translation>Оң толқынның жолы</translation>
    </message>
    <message>
        <source>Длина хода правой волны :</source>
        <translation>Оң толқынның жолы:</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Тексеру</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Тексеру</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Тазарту</translation>
    </message>
</context>
<context>
    <name>TPageAnnouncer</name>
    <message>
        <source>Генератор включён</source>
        <translation>Генератор қосулы</translation>
    </message>
    <message>
        <source>Генератор выключен</source>
        <translation>Генератор өшірулі</translation>
    </message>
    <message>
        <source>Микрофон: %1</source>
        <translation>Микрофон: %1</translation>
    </message>
    <message>
        <source>Длина волны по расчёту: %1 см</source>
        <translation>Есептелген толқын ұзындығы: %1 см</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Интерференция звуковых волн</source>
        <comment>title</comment>
        <translation>Дыбыс толқындарының интерференциясы</translation>
    </message>
    <message>
        <source>Интерференция</source>
        <comment>shortTitle</comment>
        <translation>Интерференция</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике: интерференция звуковых волн от двух громкоговорителей, измерение длины волны</source>
        <comment>description</comment>
        <translation>Физикадан зертханалық жұмыс: екі динамиктің дыбыс толқындарының интерференциясы, толқын ұзындығын өлшеу</translation>
    </message>
    <message>
        <source>Для лабораторной работы нужен JavaScript: включите его в браузере.</source>
        <comment>noScript</comment>
        <translation>Зертханалық жұмысқа JavaScript керек: оны браузерде қосыңыз.</translation>
    </message>
    <message>
        <source>Загрузка лабораторной работы…</source>
        <comment>loading</comment>
        <translation>Зертханалық жұмыс жүктелуде…</translation>
    </message>
    <message>
        <source>Запуск…</source>
        <comment>starting</comment>
        <translation>Іске қосылуда…</translation>
    </message>
    <message>
        <source>Этот браузер не умеет запускать WebAssembly, а без него лабораторная работа не работает. Откройте её в новом браузере: Chrome, Edge, Firefox или Safari.</source>
        <comment>noWasm</comment>
        <translation>Бұл браузер WebAssembly іске қоса алмайды, ал онсыз зертханалық жұмыс істемейді. Оны жаңа браузерде ашыңыз: Chrome, Edge, Firefox немесе Safari.</translation>
    </message>
    <message>
        <source>Этот браузер не даёт WebGL (или он выключен), а без него лабораторной работе нечем рисовать. Включите WebGL или откройте работу в другом браузере.</source>
        <comment>noWebGL</comment>
        <translation>Бұл браузер WebGL бермейді (немесе ол өшірулі), ал онсыз зертханалық жұмыс ештеңе сала алмайды. WebGL-ді қосыңыз немесе жұмысты басқа браузерде ашыңыз.</translation>
    </message>
    <message>
        <source>Файл %1 не загрузился: нет связи с сервером. Проверьте подключение к сети и обновите страницу.</source>
        <comment>noServer</comment>
        <translation>%1 файлы жүктелмеді: сервермен байланыс жоқ. Желіге қосылуды тексеріп, бетті жаңартыңыз.</translation>
    </message>
    <message>
        <source>Файл %1 не загрузился: сервер ответил «%2». Попросите учителя заново выложить папку лабораторной работы на сервер целиком, затем обновите страницу.</source>
        <comment>notServed</comment>
        <translation>%1 файлы жүктелмеді: сервер «%2» деп жауап берді. Мұғалімнен зертханалық жұмыстың қалтасын серверге қайтадан толық салуды сұраңыз, содан кейін бетті жаңартыңыз.</translation>
    </message>
    <message>
        <source>Файл %1 пришёл повреждённым. Обновите страницу; если это повторится, попросите учителя заново выложить папку лабораторной работы на сервер целиком.</source>
        <comment>damaged</comment>
        <translation>%1 файлы зақымданып келді. Бетті жаңартыңыз; бұл қайталанса, мұғалімнен зертханалық жұмыстың қалтасын серверге қайтадан толық салуды сұраңыз.</translation>
    </message>
    <message>
        <source>Файл лабораторной работы повреждён. Скопируйте его заново (например, с сервера или из архива) и откройте ещё раз.</source>
        <comment>damagedSingle</comment>
        <translation>Зертханалық жұмыстың файлы зақымданған. Оны қайта көшіріңіз (мысалы, серверден немесе мұрағаттан) де, тағы бір рет ашыңыз.</translation>
    </message>
    <message>
        <source>Этот браузер слишком стар, чтобы открыть лабораторную работу одним файлом. Откройте её в новом браузере: Chrome, Edge, Firefox или Safari.</source>
        <comment>oldBrowser</comment>
        <translation>Бұл браузер зертханалық жұмысты бір файлмен ашу үшін тым ескі. Оны жаңа браузерде ашыңыз: Chrome, Edge, Firefox немесе Safari.</translation>
    </message>
    <message>
        <source>Эта страница открыта как файл, а папка лабораторной работы работает только с веб-сервера. Без сервера откройте лабораторную работу одним файлом: %1, он лежит в этой же папке.</source>
        <comment>fromFile</comment>
        <translation>Бұл бет файл ретінде ашылды, ал зертханалық жұмыстың қалтасы тек веб-серверден жұмыс істейді. Серверсіз зертханалық жұмысты бір файлмен ашыңыз: %1, ол осы қалтада жатыр.</translation>
    </message>
    <message>
        <source>Открыть одним файлом</source>
        <comment>openSingle</comment>
        <translation>Бір файлмен ашу</translation>
    </message>
    <message>
        <source>Лабораторную работу не удалось загрузить. Обновите страницу.</source>
        <comment>failed</comment>
        <translation>Зертханалық жұмысты жүктеу мүмкін болмады. Бетті жаңартыңыз.</translation>
    </message>
    <message>
        <source>Лабораторная работа остановилась из-за ошибки. Обновите страницу, чтобы начать заново.</source>
        <comment>crashed</comment>
        <translation>Зертханалық жұмыс қатеге байланысты тоқтап қалды. Қайта бастау үшін бетті жаңартыңыз.</translation>
    </message>
    <message>
        <source>Обновить страницу</source>
        <comment>reload</comment>
        <translation>Бетті жаңарту</translation>
    </message>
    <message>
        <source>Лабораторная работа закрыта.</source>
        <comment>closed</comment>
        <translation>Зертханалық жұмыс жабылды.</translation>
    </message>
    <message>
        <source>Открыть снова</source>
        <comment>reopen</comment>
        <translation>Қайта ашу</translation>
    </message>
    <message>
        <source>Поверните устройство горизонтально: на такой узкой странице лабораторную работу не разглядеть. Или сделайте окно браузера шире.</source>
        <comment>turn</comment>
        <translation>Құрылғыны көлденең бұрыңыз: мұндай тар бетте зертханалық жұмысты көру мүмкін емес. Немесе браузер терезесін кеңірек етіңіз.</translation>
    </message>
</context>
</TS>

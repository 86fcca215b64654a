<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ru_RU">
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Интерференция звуковых волн</source>
        <comment>Name</comment>
        <translation>Interférence des ondes sonores</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике</source>
        <comment>GenericName</comment>
        <translation>Travaux pratiques de physique</translation>
    </message>
    <message>
        <source>Лабораторная работа: интерференция звуковых волн от двух громкоговорителей, измерение длины волны</source>
        <comment>Comment</comment>
        <translation>Travaux pratiques : interférence des ondes sonores de deux haut-parleurs, mesure de la longueur d’onde</translation>
    </message>
    <message>
        <source>физика;звук;волна;интерференция;лабораторная;генератор;physics;sound;interference;</source>
        <comment>Keywords</comment>
        <translation>physique;son;onde;interférence;travaux pratiques;générateur;longueur d’onde;</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике: интерференция звука от двух громкоговорителей</source>
        <comment>Summary</comment>
        <translation>Travaux pratiques de physique sur l’interférence du son de deux haut-parleurs</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Язык:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Страница откроется заново на выбранном языке</source>
        <translation>La page se rouvre dans la langue choisie</translation>
    </message>
    <message>
        <source>Русский</source>
        <comment>The name of this language, as its speakers write it</comment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Интерференция</source>
        <comment>First line of the title picture, large bold letters. A line wider than the picture is drawn smaller.</comment>
        <translation>Interférence</translation>
    </message>
    <message>
        <source>звуковых волн</source>
        <comment>Second line of the title picture, large bold letters. A line wider than the picture is drawn smaller.</comment>
        <translation>des ondes sonores</translation>
    </message>
    <message>
        <source>ГЕНЕРАТОР ЗВУКОВОЙ</source>
        <comment>Heading of the generator&apos;s front panel, small capitals.</comment>
        <translation>GÉNÉRATEUR BF</translation>
    </message>
</context>
<context>
    <name>TCalculatorWindow</name>
    <message>
        <source>Калькулятор</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Запятая</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Разделить</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Умножить</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Вычесть</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Прибавить</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Сбросить</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Равно</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Erreur</translation>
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
        <translation>, maximum %1</translation>
    </message>
    <message>
        <source>вкл</source>
        <translation>marche</translation>
    </message>
    <message>
        <source>выкл</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <source>уровень %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>пусто</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>, уровень %1</source>
        <translation>, niveau %1</translation>
    </message>
    <message>
        <source>Ошибка аудиоустройства</source>
        <translation>Erreur du périphérique audio</translation>
    </message>
    <message>
        <source>Калькулятор не найден</source>
        <translation>Aucune calculatrice trouvée</translation>
    </message>
    <message>
        <source>частота %1</source>
        <translation>fréquence %1</translation>
    </message>
    <message>
        <source>синусоида высотой в полэкрана</source>
        <translation>une sinusoïde haute d’un demi-écran</translation>
    </message>
    <message>
        <source>Генератор звуковой</source>
        <translation>Générateur BF</translation>
    </message>
    <message>
        <source>Осциллограф</source>
        <translation>Oscilloscope</translation>
    </message>
    <message>
        <source>Индикатор уровня</source>
        <translation>Indicateur de niveau</translation>
    </message>
    <message>
        <source>Бланк очищен</source>
        <translation>Feuille de réponses effacée</translation>
    </message>
    <message>
        <source>запятая</source>
        <translation>virgule</translation>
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
        <translation>Interférence des ondes sonores  (l’équipe d’auteurs du programme)</translation>
    </message>
    <message>
        <source>Ход работы</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Заставка</source>
        <translation>Page de titre</translation>
    </message>
    <message>
        <source>Лабораторная работа</source>
        <translation>Travaux pratiques</translation>
    </message>
    <message>
        <source>Эксперимент</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Интерференция, как и дифракция, присуща всем волновым процессам, какова бы ни была природа волн.
Интерференция возникает при наложении звуковых волн от двух одинаковых источников, разнесённых в пространстве.
Характерную интерференционную картину дают только когерентные сигналы, и именно такие сигналы подаются в этой работе.
Когда генератор включён, подвижным микрофоном можно найти области, где звук усиливается и где он ослабевает: наблюдатель слышит, как громкий звук сменяется почти полным его затуханием.
Если динамики компьютера разнести достаточно далеко, интерференционную картину можно отчётливо проследить, перемещаясь перед ними; лучше слушать одним ухом, закрыв другое ладонью.
Опыт прямо подтверждает, что звук есть волновой процесс.</source>
        <translation>Comme la diffraction, l’interférence est propre à tous les phénomènes ondulatoires, quelle que soit leur nature.
L’interférence apparaît lorsque se superposent les ondes sonores de deux sources identiques, éloignées l’une de l’autre.
Seuls des signaux cohérents donnent la figure d’interférence caractéristique, et ce sont précisément de tels signaux que fournit ce TP.
Quand le générateur est en marche, le microphone mobile permet de trouver les zones où le son est renforcé et celles où il est affaibli&#xa0;: l’observateur entend un son fort faire place à une extinction presque totale.
Si l’on écarte suffisamment les haut-parleurs de l’ordinateur, on peut suivre nettement la figure d’interférence en se déplaçant devant eux&#xa0;; on entend mieux d’une seule oreille, l’autre bouchée avec la main.
L’expérience confirme directement que le son est un phénomène ondulatoire.</translation>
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
        <translation>La figure d’interférence permet de déterminer la longueur d’onde du son dans l’air. L’interférence sert couramment à mesurer des longueurs d’onde&#xa0;: d’un minimum (ou d’un maximum) au suivant, la différence de marche des deux ondes varie d’exactement une longueur d’onde.

Protocole&#xa0;:
Mettez le générateur en marche.
Réglez un niveau sonore suffisant et l’une des fréquences du générateur.
Déplacez le microphone et repérez les positions des maxima d’interférence.
Déterminez la différence de marche d1 pour un maximum et la différence de marche d2 pour le suivant.
Déterminez la longueur d’onde à partir de la différence d1 - d2 (ou d2 - d1).
Saisissez le résultat dans le champ et vérifiez-le.</translation>
    </message>
    <message>
        <source>ЧАСТОТА</source>
        <translation>FRÉQ.</translation>
    </message>
    <message>
        <source>Смещение микрофона</source>
        <translation>Position du microphone</translation>
    </message>
    <message>
        <source>Не забудьте включить звук !!!</source>
        <translation>N’oubliez pas d’activer le son&#xa0;!!!</translation>
    </message>
    <message>
        <source>Микрофон</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>вкл</source>
        <translation>marche</translation>
    </message>
    <message>
        <source>Генератор</source>
        <translation>Générateur</translation>
    </message>
    <message>
        <source>Уровень 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 1000</source>
        <translation>Volume du générateur&#xa0;: amplitude 1000</translation>
    </message>
    <message>
        <source>Уровень 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 2000</source>
        <translation>Volume du générateur&#xa0;: amplitude 2000</translation>
    </message>
    <message>
        <source>Частота 600 Гц</source>
        <translation>Fréquence 600 Hz</translation>
    </message>
    <message>
        <source>Выбрать частоту генератора</source>
        <translation>Choisir la fréquence du générateur</translation>
    </message>
    <message>
        <source>Частота 400 Гц</source>
        <translation>Fréquence 400 Hz</translation>
    </message>
    <message>
        <source>Частота 800 Гц</source>
        <translation>Fréquence 800 Hz</translation>
    </message>
    <message>
        <source>Частота 1000 Гц</source>
        <translation>Fréquence 1000 Hz</translation>
    </message>
    <message>
        <source>Уровень 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 3000</source>
        <translation>Volume du générateur&#xa0;: amplitude 3000</translation>
    </message>
    <message>
        <source>Уровень 4</source>
        <translation>Niveau 4</translation>
    </message>
    <message>
        <source>Громкость генератора: амплитуда 4000</source>
        <translation>Volume du générateur&#xa0;: amplitude 4000</translation>
    </message>
    <message>
        <source>Длина хода левой волны</source>
        <translation>Trajet de l’onde gauche</translation>
    </message>
    <message>
        <source>Длина хода левой волны :</source>
        <translation>Trajet de l’onde gauche&#xa0;:</translation>
    </message>
    <message>
        <source>см</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Номер максимума</source>
        <translation>Ordre du maximum</translation>
    </message>
    <message>
        <source>Номер максимума :</source>
        <translation>Ordre du maximum&#xa0;:</translation>
    </message>
    <message>
        <source>Длина волны</source>
        <translation>Longueur d’onde</translation>
    </message>
    <message>
        <source>Длина волны :</source>
        <translation>Longueur d’onde&#xa0;:</translation>
    </message>
    <message>
        <source>Длина хода правой волны</source>
        <translation>Trajet de l’onde droite</translation>
    </message>
    <message>
        <source>Длина хода правой волны :</source>
        <translation>Trajet de l’onde droite&#xa0;:</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Сброс</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>TPageAnnouncer</name>
    <message>
        <source>Генератор включён</source>
        <translation>Générateur en marche</translation>
    </message>
    <message>
        <source>Генератор выключен</source>
        <translation>Générateur à l’arrêt</translation>
    </message>
    <message>
        <source>Микрофон: %1</source>
        <translation>Microphone&#xa0;: %1</translation>
    </message>
    <message>
        <source>Длина волны по расчёту: %1 см</source>
        <translation>Longueur d’onde calculée&#xa0;: %1 cm</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Интерференция звуковых волн</source>
        <comment>title</comment>
        <translation>Interférence des ondes sonores</translation>
    </message>
    <message>
        <source>Интерференция</source>
        <comment>shortTitle</comment>
        <translation>Interférence</translation>
    </message>
    <message>
        <source>Лабораторная работа по физике: интерференция звуковых волн от двух громкоговорителей, измерение длины волны</source>
        <comment>description</comment>
        <translation>Travaux pratiques de physique&#xa0;: l’interférence des ondes sonores de deux haut-parleurs, la mesure de la longueur d’onde</translation>
    </message>
    <message>
        <source>Для лабораторной работы нужен JavaScript: включите его в браузере.</source>
        <comment>noScript</comment>
        <translation>Les travaux pratiques ont besoin de JavaScript&#xa0;: activez-le dans le navigateur.</translation>
    </message>
    <message>
        <source>Загрузка лабораторной работы…</source>
        <comment>loading</comment>
        <translation>Chargement des travaux pratiques…</translation>
    </message>
    <message>
        <source>Запуск…</source>
        <comment>starting</comment>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>Этот браузер не умеет запускать WebAssembly, а без него лабораторная работа не работает. Откройте её в новом браузере: Chrome, Edge, Firefox или Safari.</source>
        <comment>noWasm</comment>
        <translation>Ce navigateur ne sait pas exécuter WebAssembly, sans lequel les travaux pratiques ne fonctionnent pas. Ouvrez-les dans un navigateur récent&#xa0;: Chrome, Edge, Firefox ou Safari.</translation>
    </message>
    <message>
        <source>Этот браузер не даёт WebGL (или он выключен), а без него лабораторной работе нечем рисовать. Включите WebGL или откройте работу в другом браузере.</source>
        <comment>noWebGL</comment>
        <translation>Ce navigateur ne fournit pas WebGL (ou il est désactivé), sans lequel les travaux pratiques ne peuvent rien dessiner. Activez WebGL ou ouvrez les travaux pratiques dans un autre navigateur.</translation>
    </message>
    <message>
        <source>Файл %1 не загрузился: нет связи с сервером. Проверьте подключение к сети и обновите страницу.</source>
        <comment>noServer</comment>
        <translation>Le fichier %1 ne s’est pas chargé&#xa0;: le serveur est injoignable. Vérifiez la connexion au réseau et rechargez la page.</translation>
    </message>
    <message>
        <source>Файл %1 не загрузился: сервер ответил «%2». Попросите учителя заново выложить папку лабораторной работы на сервер целиком, затем обновите страницу.</source>
        <comment>notServed</comment>
        <translation>Le fichier %1 ne s’est pas chargé&#xa0;: le serveur a répondu «&#xa0;%2&#xa0;». Demandez au professeur de remettre sur le serveur le dossier complet des travaux pratiques, puis rechargez la page.</translation>
    </message>
    <message>
        <source>Файл %1 пришёл повреждённым. Обновите страницу; если это повторится, попросите учителя заново выложить папку лабораторной работы на сервер целиком.</source>
        <comment>damaged</comment>
        <translation>Le fichier %1 est arrivé endommagé. Rechargez la page&#xa0;; si cela se reproduit, demandez au professeur de remettre sur le serveur le dossier complet des travaux pratiques.</translation>
    </message>
    <message>
        <source>Файл лабораторной работы повреждён. Скопируйте его заново (например, с сервера или из архива) и откройте ещё раз.</source>
        <comment>damagedSingle</comment>
        <translation>Le fichier des travaux pratiques est endommagé. Copiez-le de nouveau (depuis le serveur ou l’archive, par exemple) et ouvrez-le encore une fois.</translation>
    </message>
    <message>
        <source>Этот браузер слишком стар, чтобы открыть лабораторную работу одним файлом. Откройте её в новом браузере: Chrome, Edge, Firefox или Safari.</source>
        <comment>oldBrowser</comment>
        <translation>Ce navigateur est trop ancien pour ouvrir les travaux pratiques en un seul fichier. Ouvrez-les dans un navigateur récent&#xa0;: Chrome, Edge, Firefox ou Safari.</translation>
    </message>
    <message>
        <source>Эта страница открыта как файл, а папка лабораторной работы работает только с веб-сервера. Без сервера откройте лабораторную работу одним файлом: %1, он лежит в этой же папке.</source>
        <comment>fromFile</comment>
        <translation>Cette page a été ouverte comme fichier, mais le dossier des travaux pratiques ne fonctionne que depuis un serveur web. Sans serveur, ouvrez les travaux pratiques en un seul fichier&#xa0;: %1, qui se trouve dans ce même dossier.</translation>
    </message>
    <message>
        <source>Открыть одним файлом</source>
        <comment>openSingle</comment>
        <translation>Ouvrir en un seul fichier</translation>
    </message>
    <message>
        <source>Лабораторную работу не удалось загрузить. Обновите страницу.</source>
        <comment>failed</comment>
        <translation>Les travaux pratiques n’ont pas pu être chargés. Rechargez la page.</translation>
    </message>
    <message>
        <source>Лабораторная работа остановилась из-за ошибки. Обновите страницу, чтобы начать заново.</source>
        <comment>crashed</comment>
        <translation>Les travaux pratiques se sont arrêtés sur une erreur. Rechargez la page pour recommencer.</translation>
    </message>
    <message>
        <source>Обновить страницу</source>
        <comment>reload</comment>
        <translation>Recharger la page</translation>
    </message>
    <message>
        <source>Лабораторная работа закрыта.</source>
        <comment>closed</comment>
        <translation>Les travaux pratiques sont fermés.</translation>
    </message>
    <message>
        <source>Открыть снова</source>
        <comment>reopen</comment>
        <translation>Les rouvrir</translation>
    </message>
    <message>
        <source>Поверните устройство горизонтально: на такой узкой странице лабораторную работу не разглядеть. Или сделайте окно браузера шире.</source>
        <comment>turn</comment>
        <translation>Tournez l’appareil à l’horizontale&#xa0;: sur une page aussi étroite, les travaux pratiques sont illisibles. Ou élargissez la fenêtre du navigateur.</translation>
    </message>
</context>
</TS>

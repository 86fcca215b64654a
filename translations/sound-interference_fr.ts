<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="ru_RU">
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
</TS>

// SPDX-FileCopyrightText: 2026 The Farfelume team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Screen mock-ups for checking the artwork by eye: each background with the
// screen's controls and sample texts at their places, plus contact sheets of
// the heads, icons, lettering and plates. Hot zones over painted plates are
// outlined in dotted red so their fit can be checked.
#include "scenery.h"

#include <QDir>
#include <QImageReader>

#include <cstdio>

namespace art {

namespace {

struct Mock {
    QString dir;
    double scale;
    QImage img;
    QPainter p;

    Mock(const QString& assetDir, const QString& bg, QSize size, double s) : dir(assetDir), scale(s)
    {
        img = QImage(QSize(qRound(size.width() * s), qRound(size.height() * s)), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::black);
        p.begin(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.scale(s, s);
        picture(bg, 0, 0);
    }
    QImage load(const QString& name) const
    {
        const QString file = QDir(dir).filePath(name + (scale > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
        QImage i(file);
        if (i.isNull())
            std::fprintf(stderr, "missing %s\n", qPrintable(file));
        return i;
    }
    void picture(const QString& name, double x, double y)
    {
        const QImage i = load(name);
        p.drawImage(QRectF(x, y, i.width() / scale, i.height() / scale), i);
    }
    void text(const QRectF& r, const QString& t, double px, bool bold, const QColor& col,
              int align = Qt::AlignLeft | Qt::AlignTop)
    {
        p.setFont(uiFont(px, bold));
        p.setPen(col);
        // Labels sized to their text do not wrap; the others do.
        const bool oneLine = r.height() < 20 && !t.contains(QLatin1Char('\n'));
        p.drawText(r, oneLine ? (align | Qt::TextDontClip) : (align | Qt::TextWordWrap), t);
    }
    void border(const QRectF& r, const QColor& col = Qt::black)
    {
        p.setPen(QPen(col, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    void zone(const QRectF& r)
    {
        p.setPen(QPen(QColor(255, 40, 40, 200), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    void field(const QRectF& r, const QString& t = QString(), const QColor& col = Qt::black, bool bold = false)
    {
        p.fillRect(r, Qt::white);
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.topLeft() + QPointF(0.5, 0.5), r.topRight() + QPointF(-0.5, 0.5));
        p.drawLine(r.topLeft() + QPointF(0.5, 0.5), r.bottomLeft() + QPointF(0.5, -0.5));
        p.setPen(QColor(40, 40, 40));
        p.drawLine(r.topLeft() + QPointF(1.5, 1.5), r.topRight() + QPointF(-1.5, 1.5));
        p.drawLine(r.topLeft() + QPointF(1.5, 1.5), r.bottomLeft() + QPointF(1.5, -1.5));
        if (!t.isEmpty())
            text(r.adjusted(3, 2, -2, -1), t, 11, bold, col);
    }
    void check(double x, double y, bool ticked)
    {
        field(QRectF(x, y, 12, 13));
        if (ticked) {
            p.setPen(QPen(Qt::black, 1.6));
            p.drawLine(QPointF(x + 3, y + 6.5), QPointF(x + 5, y + 9));
            p.drawLine(QPointF(x + 5, y + 9), QPointF(x + 9.5, y + 3.5));
        }
    }
    void bar(const QRectF& r, double fraction)
    {
        p.fillRect(r, QColor(230, 230, 230));
        p.fillRect(QRectF(r.left() + 2, r.top() + 2, (r.width() - 4) * fraction, r.height() - 4), QColor(60, 110, 200));
        border(r, QColor(120, 120, 120));
    }
    bool save(const QString& file)
    {
        p.end();
        return img.save(file);
    }
};

const QString sample = QString::fromUtf8(
    "Un élève, interrogé sur les volcans : « Quand un volcan se réveille, il faut vite lui préparer son café, "
    "sinon il fait éruption. » Son voisin ajoute que la lave, ça tache.");

bool startScreen(const QString& dir, const QString& out, double s, bool comments)
{
    Mock m(dir, QStringLiteral("bg_depart"), QSize(800, 600), s);
    m.picture(QStringLiteral("titre_programme"), 161, 11);
    struct E { int hx, hy, tx, ty; QRectF com; const char* text; };
    const E e[] = {
        {19, 84, 84, 89, {19, 129, 375, 30}, "Si nos enseignants divaguent parfois, que dire de leurs élèves ?\nLeurs connaissances sont ici très ... personnelles !"},
        {19, 154, 84, 159, {19, 199, 375, 30}, "Nos enseignants ont le sens de l'humour ...\nCertains se sont déchaînés pour notre plus grand bonheur !"},
        {19, 224, 84, 229, {19, 269, 375, 30}, "Militaires, policiers, douaniers ... une véritable armée du rire !\nPensez-y la prochaine fois que vous les croiserez !"},
        {19, 294, 84, 299, {19, 339, 375, 40}, "Médecins, vétérinaires... n'assument pas toujours leurs propos ! Mais ... le rire n'est-il pas le meilleur des remèdes ?"},
        {399, 84, 461, 89, {399, 129, 391, 30}, "Ah ... Fisc, Sécurité Sociale, Assurances... quelle poésie ...\nEn attente de régularisation de votre dossier, lisez donc leur prose !"},
        {399, 154, 461, 159, {399, 199, 391, 30}, "Les nouvelles ne sont pas toujours très fraîches !\nLes titres et commentaires des journaux nous laissent dubitatifs..."},
        {399, 224, 461, 229, {399, 269, 391, 30}, "Entretiens d'embauche, modes d'emploi, procès, mots d'excuse...\nUn florilège de sourires pêle-mêle !"},
        {399, 294, 461, 299, {399, 339, 391, 30}, "Les bêtises que vous avez sélectionnées dans les différents farfelumes."},
        {19, 364, 84, 369, {19, 409, 391, 30}, "Rechercher un mot ou une phrase dans l'ensemble des modules."},
        {399, 364, 461, 369, {399, 409, 391, 30}, "Vous pouvez ajouter ou effacer vos propres textes dans ce module."},
    };
    for (int i = 0; i < 10; ++i) {
        m.picture(comments && i == 4 ? QStringLiteral("tete_27") : QStringLiteral("tete_01"), e[i].hx, e[i].hy);
        m.picture(QStringLiteral("menu_%1").arg(i), e[i].tx, e[i].ty);
    }
    if (comments)
        for (const E& x : e)
            m.text(x.com, QString::fromUtf8(x.text), 11, true, Qt::white, Qt::AlignHCenter | Qt::AlignTop);
    m.picture(QStringLiteral("titre_la_selection"), 226, 428);
    m.picture(QStringLiteral("titre_du_jour"), 427, 429);
    m.text(QRectF(131, 469, 539, 128),
           sample + QString::fromUtf8("\n\n(choisie aujourd'hui dans le Farfelume des Elèves)"), 13, true, QColor(255, 255, 0),
           Qt::AlignHCenter | Qt::AlignTop);
    m.picture(QStringLiteral("aide"), 52, 541);
    m.check(7, 580, false);
    m.text(QRectF(22, 580, 107, 13), QStringLiteral("Supprimer les sons"), 11, true, QColor(255, 255, 0));
    m.zone(QRectF(673, 544, 104, 34));
    return m.save(out);
}

void readingControls(Mock& m, bool reader)
{
    const QColor yellow(255, 255, 0), cyan(128, 255, 255), pink(255, 128, 255);
    m.text(QRectF(104, 3, 407, 12), QString::fromUtf8("Choisissez ci-dessous la forme d'écriture souhaitée pour le texte"), 11,
           false, yellow, Qt::AlignHCenter | Qt::AlignTop);
    m.border(QRectF(96, 18, 423, 55), pink);
    const QString fonts = reader ? QStringLiteral("fontes_abc") : QStringLiteral("fontes_carte");
    m.picture(fonts, 111, 25);
    m.picture(fonts, 469, 25);
    m.text(QRectF(165, 31, 285, 23), QStringLiteral("Nom de la fonte"), 16, true, cyan, Qt::AlignHCenter | Qt::AlignTop);
    m.text(QRectF(99, 59, 84, 13), QString::fromUtf8("Fonte précédente"), 11, false, yellow);
    m.text(QRectF(211, 59, 192, 13), QStringLiteral("Cliquez ici pour retrouver une fonte lisible"), 11, false, yellow,
           Qt::AlignHCenter | Qt::AlignTop);
    m.text(QRectF(445, 59, 70, 13), QStringLiteral("Fonte suivante"), 11, false, yellow);
    m.border(QRectF(16, 106, 582, reader ? 139 : 140));
    m.text(QRectF(23, 108, 569, 135), sample, 16, true, Qt::black, Qt::AlignHCenter | Qt::AlignTop);
    if (reader) {
        m.check(210, 252, true);
        m.text(QRectF(228, 252, 159, 13), QString::fromUtf8("Ajouter cette bêtise à sa sélection"), 11, false, Qt::white);
    }
    m.picture(QStringLiteral("main_haut"), 52, 268);
    m.picture(QStringLiteral("main_gauche"), 89, 267);
    m.bar(QRectF(125, 270, 365, 26), 0.37);
    m.picture(QStringLiteral("main_droite"), 500, 269);
    m.picture(QStringLiteral("main_bas"), 536, 273);
    m.text(QRectF(138, 298, 338, 13), QString::fromUtf8("Bêtise n° 17 sur 273"), 11, false, Qt::white, Qt::AlignHCenter | Qt::AlignTop);
    if (reader)
        m.text(QRectF(174, 324, 139, 13), QString::fromUtf8("Atteindre la bêtise n° -->"), 11, true, Qt::white);
    else
        m.text(QRectF(159, 324, 156, 13), QString::fromUtf8("Atteindre la sélection n° -->"), 11, true, Qt::white);
    m.field(QRectF(319, 322, 36, 20));
    m.border(QRectF(367, 323, 73, 20), Qt::black);
    m.text(QRectF(367, 326, 73, 17), QStringLiteral("Atteindre"), 11, true, Qt::white, Qt::AlignHCenter | Qt::AlignTop);
    if (reader) {
        m.picture(QStringLiteral("aide"), 21, 349);
        m.text(QRectF(116, 365, 382, 36), QString::fromUtf8("Le Farfelume des Elèves"), 16, true, Qt::white,
               Qt::AlignHCenter | Qt::AlignTop);
    } else {
        m.text(QRectF(115, 354, 382, 42), QString::fromUtf8("Bêtise extraite du\nFarfelume de l'Administration"), 16, true,
               Qt::white, Qt::AlignHCenter | Qt::AlignTop);
    }
    m.zone(QRectF(503, 354, 104, 38));
}

bool ownScreen(const QString& dir, const QString& out, double s)
{
    Mock m(dir, QStringLiteral("bg_ajout"), QSize(614, 399), s);
    m.field(QRectF(42, 67, 531, 135), QStringLiteral("Entrez ici votre texte.\n") + sample, QColor(0, 0, 0), true);
    m.picture(QStringLiteral("menu_9"), 172, 216);
    m.picture(QStringLiteral("main_haut"), 49, 265);
    m.picture(QStringLiteral("main_gauche"), 86, 264);
    m.bar(QRectF(125, 267, 365, 26), 0.6);
    m.picture(QStringLiteral("main_droite"), 497, 266);
    m.picture(QStringLiteral("main_bas"), 533, 270);
    m.text(QRectF(138, 295, 338, 13), QString::fromUtf8("Bêtise n° 3 sur 5"), 11, false, Qt::white, Qt::AlignHCenter | Qt::AlignTop);
    m.text(QRectF(174, 321, 139, 13), QString::fromUtf8("Atteindre la bêtise n° -->"), 11, true, Qt::white);
    m.field(QRectF(319, 319, 36, 20));
    m.border(QRectF(367, 320, 73, 20), Qt::black);
    m.text(QRectF(367, 323, 73, 17), QStringLiteral("Atteindre"), 11, true, Qt::white, Qt::AlignHCenter | Qt::AlignTop);
    m.picture(QStringLiteral("plaque_nouveau"), 27, 354);
    m.picture(QStringLiteral("plaque_ajouter"), 142, 354);
    m.picture(QStringLiteral("plaque_annuler"), 257, 354);
    m.picture(QStringLiteral("plaque_effacer"), 372, 354);
    m.picture(QStringLiteral("plaque_terminer"), 503, 354);
    return m.save(out);
}

bool helpScreen(const QString& dir, const QString& out, double s)
{
    Mock m(dir, QStringLiteral("bg_aide"), QSize(497, 372), s);
    const QColor brown(192, 64, 0);
    m.text(QRectF(33, 39, 431, 16), QStringLiteral("Quelques remarques afin de faciliter la consultation des textes"), 13, true,
           brown, Qt::AlignHCenter | Qt::AlignTop);
    m.picture(QStringLiteral("main_gauche"), 6, 70);
    m.picture(QStringLiteral("main_droite"), 41, 70);
    m.text(QRectF(79, 62, 406, 68),
           QString::fromUtf8("Un clic gauche (ou l'utilisation des flèches gauche et droite du clavier) sur l'un de ces boutons dans la "
                             "page de consultation permet d'accéder au texte suivant ou précédent. Un clic droit (ou l'utilisation des "
                             "flèches haut et bas) permet de se déplacer par sauts de dix textes en avant ou en arrière."),
           11, true, Qt::black);
    m.picture(QStringLiteral("main_haut"), 9, 134);
    m.picture(QStringLiteral("main_bas"), 37, 134);
    m.text(QRectF(78, 132, 406, 45),
           QString::fromUtf8("Un clic (ou l'utilisation des touches DEBUT ou FIN du clavier) sur l'un de ces boutons dans la page de "
                             "consultation permet d'atteindre le premier ou le dernier texte à consulter."),
           11, true, Qt::black);
    m.check(7, 194, true);
    m.text(QRectF(23, 194, 124, 13), QString::fromUtf8("Ajouter à sa sélection"), 11, true, brown);
    m.text(QRectF(153, 181, 333, 43),
           QString::fromUtf8("Utilisez cette case pour ajouter le texte en cours à votre sélection. Seuls les textes sélectionnés "
                             "apparaitront lorsque vous consulterez vos sélections."),
           11, true, Qt::black);
    m.text(QRectF(22, 245, 141, 13), QString::fromUtf8("Atteindre la bêtise N° -->"), 11, true, brown, Qt::AlignRight | Qt::AlignTop);
    m.field(QRectF(163, 241, 36, 20), QStringLiteral("17"), brown, true);
    m.border(QRectF(211, 242, 73, 20), Qt::black);
    m.text(QRectF(211, 245, 73, 17), QStringLiteral("Atteindre"), 11, true, brown, Qt::AlignHCenter | Qt::AlignTop);
    m.text(QRectF(288, 225, 194, 66),
           QString::fromUtf8("Entrez le numéro du texte à atteindre dans la case prévue à cet effet puis cliquez sur le bouton "
                             "'Atteindre' (ou appuyez sur la touche Entrée)."),
           11, true, Qt::black);
    m.text(QRectF(8, 310, 481, 27),
           QString::fromUtf8("Dans le module d'ajout de vos propres textes, utilisez les divers boutons disponibles après avoir "
                             "entré un titre et un texte."),
           11, true, Qt::black);
    m.text(QRectF(212, 348, 74, 17), QStringLiteral("RETOUR"), 11, true, Qt::black, Qt::AlignHCenter | Qt::AlignTop);
    return m.save(out);
}

bool headSheet(const QString& dir, const QString& out)
{
    // 35 frames at 4x (from the @2x pictures), 7 to a row, over two backdrops.
    const int cols = 7, rows = 5, cw = 49 * 4 + 8, ch = 46 * 4 + 22;
    QImage img(cols * cw, rows * ch + 120, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(34, 40, 84));
    QPainter p(&img);
    p.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setFont(uiFont(14, true));
    for (int n = 1; n <= 35; ++n) {
        const QImage f(QDir(dir).filePath(QStringLiteral("tete_%1@2x.png").arg(n, 2, 10, QLatin1Char('0'))));
        const int cx = ((n - 1) % cols) * cw, cy = ((n - 1) / cols) * ch;
        if ((n - 1) % 2)
            p.fillRect(QRect(cx, cy, cw, ch), QColor(60, 50, 90));
        p.drawImage(QRectF(cx + 4, cy + 18, 49 * 4, 46 * 4), f);
        p.setPen(Qt::white);
        p.drawText(QPointF(cx + 6, cy + 15), QString::number(n));
    }
    // The strip at its real size on a piece of the start background.
    const QImage bg(QDir(dir).filePath(QStringLiteral("bg_depart.png")));
    p.drawImage(QRect(0, rows * ch, img.width(), 120), bg, QRect(0, 200, img.width(), 120));
    for (int n = 1; n <= 35; ++n) {
        const QImage f(QDir(dir).filePath(QStringLiteral("tete_%1.png").arg(n, 2, 10, QLatin1Char('0'))));
        p.drawImage(QPointF(4 + (n - 1) * 40 % (img.width() - 50), rows * ch + 8 + ((n - 1) * 40 / (img.width() - 50)) * 52), f);
    }
    p.end();
    return img.save(out);
}

bool pictureSheet(const QString& dir, const QString& out)
{
    QStringList icons{QStringLiteral("icone_programme"), QStringLiteral("aide"), QStringLiteral("main_haut"),
                      QStringLiteral("main_gauche"), QStringLiteral("main_droite"), QStringLiteral("main_bas"),
                      QStringLiteral("fontes_abc"), QStringLiteral("fontes_carte")};
    QImage img(1100, 900, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(28, 34, 70));
    QPainter p(&img);
    p.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    p.fillRect(QRect(550, 0, 550, 170), QColor(240, 226, 190));
    for (int i = 0; i < icons.size(); ++i) {
        const QImage big(QDir(dir).filePath(icons[i] + QStringLiteral("@2x.png")));
        const QImage one(QDir(dir).filePath(icons[i] + QStringLiteral(".png")));
        for (int side = 0; side < 2; ++side) {
            const int x = side * 550 + 10 + (i % 4) * 130, y = 10 + (i / 4) * 80;
            p.drawImage(QRectF(x, y, 64, 64), big);
            p.drawImage(QPointF(x + 74, y + 16), one);
        }
    }
    int y = 180;
    for (const char* name : {"titre_programme", "titre_la_selection", "titre_du_jour", "menu_0", "menu_1", "menu_2", "menu_3",
                             "menu_4", "menu_5", "menu_6", "menu_7", "menu_8", "menu_9"}) {
        const QImage one(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
        const QImage big(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral("@2x.png")));
        p.setPen(QColor(255, 255, 255, 60));
        p.drawRect(QRect(10, y, one.width() - 1, one.height() - 1));
        p.drawImage(QPointF(10, y), one);
        p.drawImage(QPointF(520, y), big.scaled(big.size() / 2 * (big.width() > 600 ? 1 : 2) / 1, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        y += std::max(one.height() + 6, 0);
    }
    int x = 10;
    for (const char* name : {"plaque_nouveau", "plaque_ajouter", "plaque_annuler", "plaque_effacer", "plaque_terminer"}) {
        const QImage big(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral("@2x.png")));
        p.drawImage(QPointF(x, 800), big);
        x += 218;
    }
    p.end();
    return img.save(out);
}

} // namespace

bool writePreviews(const QString& dir, const QString& out)
{
    QDir().mkpath(out);
    auto path = [&](const char* n) { return QDir(out).filePath(QString::fromLatin1(n)); };
    bool ok = true;
    ok &= startScreen(dir, path("depart.png"), 1, false);
    ok &= startScreen(dir, path("depart_comments.png"), 1, true);
    ok &= startScreen(dir, path("depart@2x.png"), 2, true);
    {
        Mock m(dir, QStringLiteral("bg_affichage"), QSize(614, 399), 1);
        readingControls(m, true);
        ok &= m.save(path("affichage.png"));
    }
    {
        Mock m(dir, QStringLiteral("bg_selections"), QSize(614, 399), 1);
        readingControls(m, false);
        ok &= m.save(path("selections.png"));
    }
    {
        Mock m(dir, QStringLiteral("bg_affichage"), QSize(614, 399), 2);
        readingControls(m, true);
        ok &= m.save(path("affichage@2x.png"));
    }
    ok &= ownScreen(dir, path("ajout.png"), 1);
    ok &= helpScreen(dir, path("aide.png"), 1);
    ok &= headSheet(dir, path("tetes.png"));
    ok &= pictureSheet(dir, path("images.png"));
    std::printf("previews in %s\n", qPrintable(out));
    return ok;
}

} // namespace art

/*
 * Draws the skin's three buttons, each in a normal and a hover look: the reset and quit pills
 * carrying a word, and the roll button showing two tilted dice with motion streaks. makePill
 * paints a pill from a PillLook in a fixed order: shadow, gradient body and border, inner rim
 * light, gloss band, then the word, shrunk until it fits. Reset and quit share dimPill for their
 * normal state and differ only in their lit colours. The roll button paints all streaks first,
 * then each die's shadow and die in turn. Every shadow is drawn while no painter is open on the
 * image.
 */
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "tools/skin/Pictures.h"

namespace quibbix::skin_generator {

namespace {

// The ground colour every button canvas is created with, looked up once when the program starts.
const QColor felt = colorOf(skin::FeltGreen);

// How a pill button is coloured.
struct PillLook {
    // top and bottom are the ends of the body's vertical gradient, running from the pill's top
    // edge to its bottom edge.
    QColor top;
    QColor bottom;
    QColor border;
    // Starts the rim gradient at the pill's top-left corner; the rim fades to a transparent copy
    // of this colour 55% of the way to the bottom-right corner.
    QColor rimLight;
    // Colour at the top of the gloss band, fading to a transparent copy of itself at the band's
    // bottom.
    QColor shine;
    QColor text;
    QColor textLight;  // the lit lower-right edge of pressed-in letters; transparent for none
    QColor shadow;
};

// The normal look of both reset and quit: low-contrast greens with a faint rim and shine; only the
// hover looks differ between the two buttons.
PillLook dimPill() {
    return PillLook{
        .top = QColor(10, 118, 10),
        .bottom = QColor(0, 94, 0),
        .border = QColor(0, 70, 0),
        .rimLight = QColor(120, 200, 120, 110),
        .shine = QColor(255, 255, 255, 16),
        .text = QColor(0, 66, 0),
        .textLight = QColor(70, 160, 70, 150),
        .shadow = QColor(0, 0, 0, 90),
    };
}

QImage makePill(const Lettering& lettering, const QString& word, const PillLook& look, int scale) {
    const QSize size(88, 67);
    QImage button = canvas(size, scale, felt);
    // A 73 x 36 pill with radius 18 has fully semicircular ends; the half-unit offsets put the
    // 1.0-wide border on whole pixels at scale 1.
    const QRectF pill(6.5, 14.5, 73, 36);
    const double radius = pill.height() / 2;
    QPainterPath body;
    body.addRoundedRect(pill, radius, radius);

    // The shadow goes onto the image before the painter opens, so the body is drawn over it.
    paintShadow(button, body, QPointF(1.5, 2.5), 4.0, look.shadow);

    QPainter painter(&button);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(pill.topLeft(), pill.bottomLeft());
    fill.setColorAt(0.0, look.top);
    fill.setColorAt(1.0, look.bottom);
    painter.setPen(QPen(look.border, 1.0));
    painter.setBrush(fill);
    painter.drawPath(body);

    // A light rim along the upper left inside the border, fading out towards the lower right.
    QLinearGradient rim(pill.topLeft(), pill.bottomRight());
    rim.setColorAt(0.0, look.rimLight);
    rim.setColorAt(0.55,
                   QColor(look.rimLight.red(), look.rimLight.green(), look.rimLight.blue(), 0));
    painter.setPen(QPen(QBrush(rim), 1.3));
    painter.setBrush(Qt::NoBrush);
    // Inset by 1.4 on every side, with the radius reduced by the same amount, so the rim follows
    // the border at a constant distance.
    painter.drawRoundedRect(pill.adjusted(1.4, 1.4, -1.4, -1.4), radius - 1.4, radius - 1.4);

    // The glossy upper half.
    const QRectF upper(pill.left() + 5, pill.top() + 2.5, pill.width() - 10, pill.height() * 0.42);
    // The band is 63 wide and 15.12 high (0.42 of 36), starting 2.5 below the pill's top; its
    // radius of half its height gives it round ends.
    QLinearGradient shine(upper.topLeft(), upper.bottomLeft());
    shine.setColorAt(0.0, look.shine);
    shine.setColorAt(1.0, QColor(look.shine.red(), look.shine.green(), look.shine.blue(), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawRoundedRect(upper, upper.height() / 2, upper.height() / 2);

    // The word at its size, or smaller where a longer one needs it, within the pill's ends.
    const double room = pill.width() - 2 * radius / 3;
    double letters = 21;
    QPainterPath text = lettering.path(word, letters);
    // Tries sizes 21, 20.5, … down to 15, which is at most 13 tries; the loop stops at 15 even if
    // the word still overflows.
    while (text.boundingRect().width() > room && letters > 15) {
        letters -= 0.5;
        text = lettering.path(word, letters);
    }
    // Still too wide at the smallest size, so the picture is refused rather than drawn with text
    // spilling past the ends.
    if (text.boundingRect().width() > room) {
        throw std::runtime_error("the word \"" + word.toStdString() +
                                 "\" is too long for a button");
    }
    const QRectF ink = text.boundingRect();
    const double capMiddle = lettering.capHeight(letters) / 2;
    // Lower-case words sit on their x-height; centre the letters between baseline and cap line.
    text.translate(pill.center().x() - ink.center().x(), pill.center().y() + capMiddle - 1.0);
    if (look.textLight.alpha() > 0) {
        // The lit copy is offset (0.8, 0.9) and drawn first, so the word covers all of it except
        // its lower-right edge.
        painter.fillPath(text.translated(0.8, 0.9), look.textLight);
    }
    painter.fillPath(text, look.text);
    painter.end();
    return button;
}

}  // namespace

// The word is looked up under "Painted"; QT_TRANSLATE_NOOP only marks the English for extraction.
// Any state other than Normal gets the yellow-to-amber lit look.
QImage makeResetButton(const Lettering& lettering, ButtonState state, int scale,
                       const Words& words) {
    const QString word = words("Painted", QString::fromUtf8(QT_TRANSLATE_NOOP("Painted", "reset")));
    if (state == ButtonState::Normal)
        return makePill(lettering, word, dimPill(), scale);
    return makePill(lettering, word,
                    PillLook{
                        .top = QColor(255, 244, 120),
                        .bottom = QColor(245, 184, 0),
                        .border = QColor(150, 92, 0),
                        .rimLight = QColor(255, 255, 230, 220),
                        .shine = QColor(255, 255, 255, 150),
                        .text = QColor(10, 8, 0),
                        .textLight = QColor(255, 255, 220, 120),
                        .shadow = QColor(0, 0, 0, 120),
                    },
                    scale);
}

// Same as the reset button, with a lit look of red.
QImage makeQuitButton(const Lettering& lettering, ButtonState state, int scale,
                      const Words& words) {
    const QString word = words("Painted", QString::fromUtf8(QT_TRANSLATE_NOOP("Painted", "quit")));
    if (state == ButtonState::Normal)
        return makePill(lettering, word, dimPill(), scale);
    return makePill(lettering, word,
                    PillLook{
                        .top = QColor(255, 110, 96),
                        .bottom = QColor(204, 16, 16),
                        .border = QColor(110, 0, 0),
                        .rimLight = QColor(255, 220, 210, 200),
                        .shine = QColor(255, 255, 255, 130),
                        .text = QColor(10, 0, 0),
                        .textLight = QColor(255, 200, 190, 110),
                        .shadow = QColor(0, 0, 0, 120),
                    },
                    scale);
}

namespace {

// One die of the roll button: its centre in button coordinates, side length, rotation in degrees,
// pips shown and streak offsets.
struct Tumble {
    QPointF centre;
    double side;
    double angle;
    int pips;
    std::vector<double>
        streaks;  // heights of the streaks, as parts of the die's side from its middle
};

// Motion streaks trailing to the left of a die, each fading out towards its tail.
void paintStreaks(QPainter& painter, const Tumble& die, const QColor& color) {
    for (size_t i = 0; i < die.streaks.size(); ++i) {
        const double y = die.centre.y() + die.streaks[i] * die.side;
        const double head = die.centre.x() - die.side * 0.55;
        // Streaks start 0.55 side left of centre, just past the half side, and alternate in
        // length: even ones 0.45 side, odd ones 0.65. For example, the first die (x 52, side 40)
        // has its head at 30 and its tails at 12 and 4.
        const double tail = head - die.side * (i % 2 == 0 ? 0.45 : 0.65);
        QLinearGradient fade(tail, y, head, y);
        fade.setColorAt(0.0, QColor(color.red(), color.green(), color.blue(), 0));
        fade.setColorAt(1.0, color);
        // Each streak is a 2.4-wide round-capped line whose gradient runs from transparent at the
        // tail to full colour at the head.
        painter.setPen(QPen(QBrush(fade), 2.4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(tail, y), QPointF(head, y));
    }
}

}  // namespace

// 121 x 82 units: a five on a die of side 40 tilted −16°, and a three on a die of side 36 tilted
// 20°. Hover uses the red die, near-black streaks and a darker shadow.
QImage makeRollButton(ButtonState state, int scale) {
    const QSize size(121, 82);
    const Tumble dice[] = {
        {QPointF(52, 49), 40, -16, 5, {-0.3, 0.02, 0.32}},
        {QPointF(91, 31), 36, 20, 3, {-0.34, -0.1}},
    };
    // The normal look keeps the default pipScale of 1.0.
    const DieLook look = state == ButtonState::Hover ? redDie()
                                                     : DieLook{
                                                           .rimLight = QColor(70, 168, 70),
                                                           .rimDark = QColor(0, 62, 0),
                                                           .faceTop = QColor(12, 122, 12),
                                                           .faceBottom = QColor(0, 98, 0),
                                                           .pipLight = QColor(0, 80, 0),
                                                           .pipShade = QColor(30, 130, 30),
                                                           .pipRim = QColor(0, 60, 0, 120),
                                                           .gloss = QColor(255, 255, 255, 18),
                                                       };
    const QColor streak = state == ButtonState::Hover ? QColor(12, 12, 12) : QColor(0, 74, 0);
    const QColor shadow = state == ButtonState::Hover ? QColor(0, 0, 0, 130) : QColor(0, 0, 0, 80);

    QImage button = canvas(size, scale, felt);
    QPainter painter(&button);
    painter.setRenderHint(QPainter::Antialiasing);
    // All streaks go down before any die, so neither die is ever painted over by a streak.
    for (const Tumble& die : dice) paintStreaks(painter, die, streak);
    // Ended here because the shadows below are drawn onto the image with no painter open on it.
    painter.end();

    for (const Tumble& die : dice) {
        // The box is centred on the origin, so translating and then rotating turns each die about
        // its own centre.
        QTransform turn;
        turn.translate(die.centre.x(), die.centre.y());
        turn.rotate(die.angle);
        const QRectF box(-die.side / 2, -die.side / 2, die.side, die.side);
        QPainterPath body;
        body.addRoundedRect(box, dieCornerRadius(box), dieCornerRadius(box));
        // The body is mapped through the same transform, so the shadow matches the tilted die.
        paintShadow(button, turn.map(body), QPointF(2, 3), 4.0, shadow);
        // A fresh painter is opened after each shadow; because of this order, the second die's
        // shadow can fall onto the first die.
        QPainter diePainter(&button);
        diePainter.setRenderHint(QPainter::Antialiasing);
        diePainter.setTransform(turn);
        paintDie(diePainter, box, die.pips, look);
    }
    return button;
}

}  // namespace quibbix::skin_generator

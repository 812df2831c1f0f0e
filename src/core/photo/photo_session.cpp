#include "photo/photo_session.h"

#include "base/error.h"
#include "photo/crop_frame.h"
#include "pictures/picture_loading.h"
#include "pictures/picture_part.h"

#include <QDir>
#include <QPainter>
#include <algorithm>

namespace velisto {
namespace {

// The part of the photograph: inside it, used in place (pictureInPlace);
// where the part reaches over the photograph's edges, a picture of its own,
// black there.
QImage cutPart(const QImage &whole, const QRect &part)
{
    if (whole.rect().contains(part))
        return pictureInPlace(whole, part);
    // In the photograph's own format, so that no second copy of a camera
    // photograph's size is made.
    QImage picture(part.size(), whole.format());
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(-part.topLeft(), whole);
    return picture;
}

} // namespace

PhotoSession::PhotoSession(std::array<AuraPointXY, 9> &auraPoint, QObject *parent)
    : QObject(parent), m_auraPoint(auraPoint)
{
    connect(&m_search, &PersonSearch::finished, this, &PhotoSession::personFound);
}

PhotoSession::~PhotoSession() = default;

void PhotoSession::setPersonFinder(PersonFinder finder) { m_search.setFinder(std::move(finder)); }

void PhotoSession::begin(const QImage &startPicture)
{
    dropSuggestion();
    m_choice.reset();
    m_loading.reset();
    m_positioning = ChakraPositioning();
    m_chakra6Placed = false;
    m_whole = startPicture;
    m_part = startPicture;
    m_partTaken = startPicture.rect();
    emit choiceChanged();
    emit pictureChanged();
    emit suggestionChanged();
}

void PhotoSession::loadPhotograph(const QString &path, QSize shownIn)
{
    // BMP or JPEG by the file's content, EXIF orientation applied, so that
    // a phone portrait stands upright for the clicks.
    // One reduced decode serves the window and the person finder; the full
    // decode waits for the finder's result (or for the part to be taken),
    // so that on two cores it does not slow down the suggestion.
    auto loading = std::make_shared<PictureLoading>(path, shownIn.expandedTo(m_search.workingBox()),
                                                    std::function<void()>(),
                                                    m_search.hasFinder() ? PictureLoading::FullDecodeStart::Later
                                                                         : PictureLoading::FullDecodeStart::AtOnce);
    const QSize size = loading->size();
    // Said once here rather than as a rejected click every time.
    if (size.height() < kFewestPictureRows)
        throw Error(pictureTooLowMessage(QDir::toNativeSeparators(path), size.width(), size.height()));

    m_choice.reset();
    m_loading.reset();
    dropSuggestion();
    m_inputSinceLoading = false;
    m_search.start(loading->preview(), size);
    // The positioning's rules take a 4:3 picture that the person fills: a
    // photograph of other proportions first gets its part chosen, shown
    // from the reduced copy while the full picture is decoded.
    if (differsFromFourThree(size) && holdsMinimumFrame(size) && !m_chakra6Placed) {
        m_loading = std::move(loading);
        openChoice(m_loading->preview(), size, std::nullopt);
    } else {
        m_whole = loading->picture();
        m_part = m_whole;
        m_partTaken = m_whole.rect();
    }
    emit choiceChanged();
    emit pictureChanged();
    emit suggestionChanged();
}

bool PhotoSession::mayChoosePart() const { return !m_choice && !m_chakra6Placed && holdsMinimumFrame(m_whole.size()); }

bool PhotoSession::chooseAgain()
{
    if (!mayChoosePart())
        return false;
    openChoice(m_whole, m_whole.size(), m_partTaken);
    emit choiceChanged();
    return true;
}

void PhotoSession::openChoice(const QImage &shown, QSize photoSize, std::optional<QRect> partBefore)
{
    const QRect frame = startingFrame(photoSize, partBefore);
    m_choice = PartChoice{shown, photoSize, partBefore, frame, frame, false, ++m_choices};
    suggestFrame();
}

void PhotoSession::suggestFrame()
{
    // Only while the user has not moved the starting frame. A later choice
    // starts there too: before chakra 6 is placed the suggested frame is
    // where the points pass the checks.
    if (!m_choice || !m_suggestion || m_choice->frame != m_choice->startFrame)
        return;
    m_choice->frame = m_suggestion->frame;
    m_choice->startFrame = m_suggestion->frame;
    m_choice->frameSuggested = true;
}

void PhotoSession::setFrame(const QRect &frame)
{
    if (!m_choice || m_choice->frame == frame)
        return;
    m_choice->frame = frame;
    emit choiceChanged();
}

void PhotoSession::takeFrame()
{
    if (m_choice)
        finishChoice(m_choice->frame);
}

void PhotoSession::takeWholePhotograph()
{
    if (m_choice)
        finishChoice(QRect(QPoint(0, 0), m_choice->photoSize));
}

void PhotoSession::takeWholePhotographWithBorder()
{
    if (m_choice)
        finishChoice(borderedWholeFrame(m_choice->photoSize));
}

void PhotoSession::cancelChoice()
{
    if (m_choice)
        finishChoice(m_choice->partBefore.value_or(QRect(QPoint(0, 0), m_choice->photoSize)));
}

void PhotoSession::finishChoice(const QRect &part)
{
    const bool first = firstChoiceOpen();
    m_choice.reset();
    if (first) {
        const std::shared_ptr<PictureLoading> loading = std::exchange(m_loading, nullptr);
        QImage whole;
        try {
            whole = loading->picture();
        } catch (const Error &) {
            // The full decode failed after all: the photograph before stays,
            // and nothing is suggested for the one that failed.
            dropSuggestion();
            emit choiceChanged();
            emit pictureChanged();
            emit suggestionChanged();
            throw;
        }
        // The photograph before goes first, so that no more than one whole
        // photograph and one part of it are held.
        m_part = QImage();
        m_partTaken.reset();
        m_whole = QImage();
        emit pictureChanged();
        m_whole = std::move(whole);
    }
    takePart(part);
    emit choiceChanged();
    emit pictureChanged();
    emit suggestionChanged();
}

void PhotoSession::takePart(const QRect &part)
{
    // The same part again (a later choice cancelled): held already.
    if (m_partTaken == part && !m_part.isNull())
        return;
    m_partTaken = part;
    // The part taken before goes first, as above.
    m_part = QImage();
    emit pictureChanged();
    // Inside the photograph, in place: the part's rows stay in the whole
    // photograph, which the part keeps alive once the session lets the
    // whole one go.
    m_part = cutPart(m_whole, part);
}

void PhotoSession::personFound(const std::optional<PersonSuggestion> &suggestion)
{
    if (m_loading)
        m_loading->startFullDecode();
    m_suggestion = suggestion;
    if (m_choice && m_suggestion && firstChoiceOpen()) {
        const QRect before = m_choice->frame;
        suggestFrame();
        if (m_choice->frame != before)
            emit choiceChanged();
    } else if (m_suggestion && !m_choice && !m_inputSinceLoading && mayChoosePart()
               && !differsFromFourThree(m_whole.size()) && m_partTaken
               && !passesChecksIn(m_suggestion->chakra6, m_suggestion->chakra1, *m_partTaken)) {
        // A 4:3 photograph, taken whole without a choice, whose points would
        // be refused there (a small person): the choice opens on the
        // suggested frame, as long as the user has not begun on the whole
        // photograph. Another photograph had its choice already.
        openChoice(m_whole, m_whole.size(), m_partTaken);
        emit choiceChanged();
    }
    emit suggestionChanged();
}

void PhotoSession::dropSuggestion()
{
    m_search.cancel();
    m_suggestion.reset();
}

void PhotoSession::nameChanged(const QString &name)
{
    m_inputSinceLoading = true;
    m_positioning.nameChanged(name);
}

void PhotoSession::startPositioning()
{
    m_inputSinceLoading = true;
    m_positioning.start();
}

ChakraPositioning::Outcome PhotoSession::click(QPoint displayPoint, QSize displaySize)
{
    m_inputSinceLoading = true;
    return placed(m_positioning.click(displayPoint.x(), displayPoint.y(), displaySize.width(), displaySize.height(),
                                      m_part.width(), m_part.height(), m_auraPoint));
}

std::vector<ChakraPositioning::Outcome> PhotoSession::placeSuggestion()
{
    std::vector<ChakraPositioning::Outcome> outcomes;
    if (!suggestionIsNext())
        return outcomes;
    if (clickState() == ChakraPositioning::NameTyped)
        startPositioning();
    if (clickState() == ChakraPositioning::WaitChakra6) {
        outcomes.push_back(placed(m_positioning.place(*suggestedChakra6(), m_part.height(), m_auraPoint)));
        if (outcomes.back().step != ChakraPositioning::Step::Chakra6Accepted)
            return outcomes;
    }
    if (const std::optional<AuraPointXY> chakra1 = suggestedChakra1();
        chakra1 && clickState() == ChakraPositioning::WaitChakra1)
        outcomes.push_back(placed(m_positioning.place(*chakra1, m_part.height(), m_auraPoint)));
    return outcomes;
}

std::vector<ChakraPositioning::Outcome> PhotoSession::takeSuggestion()
{
    std::vector<ChakraPositioning::Outcome> outcomes = placeSuggestion();
    // A suggestion refused anyway is not offered again.
    const bool refused = std::any_of(outcomes.begin(), outcomes.end(), [](const ChakraPositioning::Outcome &outcome) {
        return outcome.step == ChakraPositioning::Step::Chakra6Rejected
               || outcome.step == ChakraPositioning::Step::Chakra1Rejected;
    });
    if (refused) {
        dropSuggestion();
        emit suggestionChanged();
    }
    return outcomes;
}

ChakraPositioning::Outcome PhotoSession::placed(const ChakraPositioning::Outcome &outcome)
{
    if (outcome.step == ChakraPositioning::Step::Chakra6Accepted) {
        m_chakra6Placed = true;
        // No other part can be chosen from here on.
        m_whole = QImage();
    }
    return outcome;
}

std::optional<AuraPointXY> PhotoSession::inPart(QPoint photoPoint) const
{
    if (!m_suggestion || firstChoiceOpen() || !m_partTaken || m_part.isNull())
        return std::nullopt;
    const QPoint inside = photoPoint - m_partTaken->topLeft();
    if (!m_part.rect().contains(inside))
        return std::nullopt;
    return AuraPointXY{static_cast<std::uint16_t>(inside.x()), static_cast<std::uint16_t>(inside.y())};
}

std::optional<AuraPointXY> PhotoSession::suggestedChakra6() const
{
    // Shown only where both points pass the checks in the part taken.
    if (!m_suggestion || m_chakra6Placed || !m_partTaken
        || !passesChecksIn(m_suggestion->chakra6, m_suggestion->chakra1, *m_partTaken))
        return std::nullopt;
    return inPart(m_suggestion->chakra6);
}

std::optional<AuraPointXY> PhotoSession::suggestedChakra1() const
{
    if (!m_suggestion || (m_chakra6Placed && clickState() == ChakraPositioning::Complete))
        return std::nullopt;
    const std::optional<AuraPointXY> chakra1 = inPart(m_suggestion->chakra1);
    if (!chakra1)
        return std::nullopt;
    // After chakra 6 was placed, where it was placed counts.
    if (m_chakra6Placed)
        return checkChakra1(m_auraPoint[6].Y, chakra1->Y, m_part.height()) ? std::nullopt : chakra1;
    return suggestedChakra6() ? chakra1 : std::nullopt;
}

bool PhotoSession::suggestionNeedsPart() const
{
    return m_suggestion && !m_chakra6Placed && !m_choice && !suggestedChakra6() && mayChoosePart();
}

bool PhotoSession::suggestionIsNext() const
{
    switch (clickState()) {
    case ChakraPositioning::NameTyped:
    case ChakraPositioning::WaitChakra6: return suggestedChakra6().has_value();
    case ChakraPositioning::WaitChakra1: return suggestedChakra1().has_value();
    default: return false;
    }
}

const QImage &PhotoSession::shownPicture() const { return firstChoiceOpen() ? m_choice->shown : m_part; }

void PhotoSession::end()
{
    dropSuggestion();
    m_choice.reset();
    m_loading.reset();
    m_whole = QImage();
    m_part = QImage();
    emit choiceChanged();
    emit pictureChanged();
    emit suggestionChanged();
}

} // namespace velisto

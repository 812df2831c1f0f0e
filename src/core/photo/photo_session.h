#pragma once
// The photo road as one object, from the photograph chosen to chakra 6 and
// chakra 1 placed: the photograph's loading and its reduced copy, the 4:3
// part taken of it and every choice of that part (the first after loading
// a photograph of other proportions, a later one on Ctrl+B), the search for
// the person and what it suggests, and the chakra positioning. The photo
// window and the crop window show its state and pass their input on; it
// tells them through its signals when something they show has changed.
#include "aura/positioning.h"
#include "photo/person_search.h"
#include "photo/person_suggestion.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace velisto {

class PictureLoading;

class PhotoSession : public QObject {
    Q_OBJECT
public:
    // The positioning writes the aura points into `auraPoint` (the shared
    // state's), as the clicks always did.
    explicit PhotoSession(std::array<AuraPointXY, 9> &auraPoint, QObject *parent = nullptr);
    ~PhotoSession() override;

    // The choice of the part under way.
    struct PartChoice {
        QImage shown;    // the photograph, or a reduced copy of it
        QSize photoSize; // the frame counts in the photograph's pixels
        // On a later choice, the part taken before: the frame starts there
        // and cancelling keeps it. None on the first choice of a photograph.
        std::optional<QRect> partBefore;
        QRect frame;                 // as the user moves it
        QRect startFrame;            // as it started
        bool frameSuggested = false; // it was put around the person found
        int number = 0;              // tells one choice from the next
    };

    // Looks for the person in every photograph loaded from now on.
    void setPersonFinder(PersonFinder finder);

    // A fresh opening: the start picture, nothing chosen, nothing suggested.
    void begin(const QImage &startPicture);
    // Loads the photograph (throws Error as loadPicture does, or for one too
    // low for the positioning) and starts the search for the person. A
    // choice still open ends without a part. A photograph of other
    // proportions than 4:3 opens the first choice of its part, shown from a
    // copy reduced for `shownIn` while the full picture is decoded; another
    // is taken whole.
    void loadPhotograph(const QString &path, QSize shownIn);
    // Ctrl+B: a later choice on the whole photograph, from the suggested
    // frame when there is a suggestion, else from the part taken. False (and
    // nothing opens) once chakra 6 is placed or while a choice is open. When
    // the search finds a person on a photograph taken whole whose points
    // the checks would refuse there, and nothing was typed or clicked since
    // loading, the session opens such a choice itself.
    bool chooseAgain();
    bool mayChoosePart() const;

    // The frame of the open choice, moved, resized or suggested.
    void setFrame(const QRect &frame);
    // Return, "Übernehmen": the frame becomes the part.
    void takeFrame();
    // "Ganzes Bild": the whole photograph.
    void takeWholePhotograph();
    // "Ganzes Bild mit Rand": the whole photograph undistorted in a 4:3
    // picture, with black bars where its proportions differ.
    void takeWholePhotographWithBorder();
    // Escape or the close box: the part taken before, or on the first
    // choice the whole photograph.
    void cancelChoice();

    void nameChanged(const QString &name);
    // "Chakren positionieren", and the first click or suggestion after the name.
    void startPositioning();
    // A click on the picture as shown in a display of `displaySize`.
    ChakraPositioning::Outcome click(QPoint displayPoint, QSize displaySize);
    // "Vorschlag übernehmen": the suggested chakra 6 when it is next, and
    // the suggested chakra 1 after it; each goes through the checks of a
    // click. Empty when no suggested point is next. A suggestion refused
    // anyway goes.
    std::vector<ChakraPositioning::Outcome> takeSuggestion();

    // The window closes: no photograph is held, no search goes on.
    void end();

    // The part taken: the picture the chakras are placed on and the aura
    // is rendered into.
    const QImage &picture() const { return m_part; }
    // What the photo window shows: during the first choice the photograph
    // being chosen from, else the part taken.
    const QImage &shownPicture() const;
    // The part of the whole photograph the picture is; with a border it
    // reaches over the photograph's edges.
    std::optional<QRect> partTaken() const { return m_partTaken; }
    // The choice under way, or nullptr.
    const PartChoice *choice() const { return m_choice ? &*m_choice : nullptr; }

    std::int16_t clickState() const { return m_positioning.clickState(); }
    bool chakra6Placed() const { return m_chakra6Placed; }
    // The suggested points not yet placed, in pixels of the part taken;
    // none while the first choice is open, where they lie outside the part
    // or where the checks of a click would refuse them there.
    std::optional<AuraPointXY> suggestedChakra6() const;
    std::optional<AuraPointXY> suggestedChakra1() const;
    // Whether "Vorschlag übernehmen" would place a point in this step.
    bool suggestionIsNext() const;
    // Whether there is a suggestion whose points only a part of the
    // photograph lets pass (Ctrl+B chooses it).
    bool suggestionNeedsPart() const;
    // Whether the search on the photograph loaded last is still running.
    bool searching() const { return m_search.running(); }

signals:
    // A choice opened, its frame changed, or it ended.
    void choiceChanged();
    // The part taken or the picture shown changed.
    void pictureChanged();
    // The suggestion arrived or went.
    void suggestionChanged();

private:
    bool firstChoiceOpen() const { return m_choice && !m_choice->partBefore; }
    void openChoice(const QImage &shown, QSize photoSize, std::optional<QRect> partBefore);
    void suggestFrame();
    void finishChoice(const QRect &part);
    void takePart(const QRect &part);
    void personFound(const std::optional<PersonSuggestion> &suggestion);
    std::optional<AuraPointXY> inPart(QPoint photoPoint) const;
    std::vector<ChakraPositioning::Outcome> placeSuggestion();
    ChakraPositioning::Outcome placed(const ChakraPositioning::Outcome &outcome);
    void dropSuggestion();

    std::array<AuraPointXY, 9> &m_auraPoint;
    ChakraPositioning m_positioning;
    // The whole photograph, until chakra 6 is placed (no other part can be
    // chosen then). The part is used in place (pictureInPlace): it keeps
    // the whole one's pixels alive after that, without a copy of its own.
    QImage m_whole;
    QImage m_part;
    std::optional<QRect> m_partTaken; // of m_whole
    // The photograph being loaded while its first choice is open; the
    // photograph before stays until the part is taken.
    std::shared_ptr<PictureLoading> m_loading;
    std::optional<PartChoice> m_choice;
    int m_choices = 0;
    bool m_chakra6Placed = false;
    // Whether a name was typed or the picture clicked since the photograph
    // was loaded.
    bool m_inputSinceLoading = false;

    PersonSearch m_search;
    std::optional<PersonSuggestion> m_suggestion; // in pixels of the whole photograph
};

} // namespace velisto

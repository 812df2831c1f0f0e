#include "finder/person_finder.h"

#include <algorithm>
#include <dlib/image_processing/frontal_face_detector.h>
#include <dlib/opencv/cv_image.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

namespace velisto {
namespace {

// The people detector looks at a copy this large: its 64 x 128 window then
// finds people from about a sixth of the picture's height to all of it, in
// a fraction of a second.
constexpr int kPeopleSide = 800;
// Its window holds a person of 96 of its 128 rows.
constexpr double kPersonInWindow = 0.75;
// GrabCut separates the person on a copy of their surroundings this tall:
// enough for the outline, and quick.
constexpr int kCutHeight = 200;
constexpr int kCutIterations = 3;

struct Detection {
    cv::Rect2d box; // in the picture's pixels
    double score = 0;
};

bool moreCertain(const Detection &a, const Detection &b) { return a.score > b.score; }

// The picture as an RGB matrix sharing its pixels.
cv::Mat matrixOf(const QImage &rgb)
{
    return cv::Mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                   static_cast<std::size_t>(rgb.bytesPerLine()));
}

const dlib::frontal_face_detector &faceDetectorTemplate()
{
    static const dlib::frontal_face_detector detector = dlib::get_frontal_face_detector();
    return detector;
}

// Frontal faces, by dlib's built-in HOG detector, the most certain first.
std::vector<Detection> facesIn(const cv::Mat &rgb)
{
    cv::Mat grey;
    cv::cvtColor(rgb, grey, cv::COLOR_RGB2GRAY);
    // Detecting changes the detector's working memory: each search uses a
    // copy, which is cheap next to unpacking it.
    dlib::frontal_face_detector detector = faceDetectorTemplate();
    std::vector<dlib::rect_detection> found;
    detector(dlib::cv_image<unsigned char>(grey), found);
    std::vector<Detection> faces;
    for (const dlib::rect_detection &face : found)
        faces.push_back({cv::Rect2d(face.rect.left(), face.rect.top(), face.rect.width(), face.rect.height()),
                         face.detection_confidence});
    std::sort(faces.begin(), faces.end(), moreCertain);
    return faces;
}

// Upright people, by OpenCV's built-in HOG people detector, the most
// certain first. The copy is padded at its borders: a person filling the
// picture's height would otherwise leave no room for the window around them.
std::vector<Detection> uprightPeople(const cv::Mat &rgb)
{
    const double factor = static_cast<double>(kPeopleSide) / std::max(rgb.cols, rgb.rows);
    cv::Mat small;
    cv::resize(rgb, small, cv::Size(), factor, factor, factor < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    const int pad = kPeopleSide / 6;
    cv::Mat padded;
    cv::copyMakeBorder(small, padded, pad, pad, pad, pad, cv::BORDER_REPLICATE);
    cv::HOGDescriptor hog;
    hog.setSVMDetector(cv::HOGDescriptor::getDefaultPeopleDetector());
    std::vector<cv::Rect> boxes;
    std::vector<double> scores;
    hog.detectMultiScale(padded, boxes, scores, 0, cv::Size(8, 8), cv::Size(0, 0), 1.05, 2);
    std::vector<Detection> people;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const cv::Rect2d box((boxes[i].x - pad) / factor, (boxes[i].y - pad) / factor, boxes[i].width / factor,
                             boxes[i].height / factor);
        people.push_back({box, i < scores.size() ? scores[i] : 0});
    }
    std::sort(people.begin(), people.end(), moreCertain);
    return people;
}

// The person's silhouette in a detector's window: a mask (non-zero = the
// person) of the picture's `region`, at `scale` times its size.
struct Silhouette {
    cv::Mat mask;
    cv::Rect region;
    double scale = 1;

    QPointF inPicture(double x, double y) const { return QPointF(region.x + x / scale, region.y + y / scale); }
};

// GrabCut on a small copy of the window and a band around it, from which it
// learns the background. The window's middle third across may be the
// person, its sides rather not; the trunk, down to the hips, surely is.
std::optional<Silhouette> silhouetteIn(const cv::Mat &rgb, const cv::Rect2d &box)
{
    const cv::Rect bounds(0, 0, rgb.cols, rgb.rows);
    const cv::Rect window = cv::Rect(box) & bounds;
    if (window.width < 16 || window.height < 32)
        return std::nullopt;
    const int bandX = static_cast<int>(box.width * 0.25);
    const int bandY = static_cast<int>(box.height * 0.08);
    Silhouette silhouette;
    silhouette.region = cv::Rect(window.x - bandX, window.y - bandY, window.width + 2 * bandX,
                                 window.height + 2 * bandY)
                        & bounds;
    silhouette.scale = std::min(1.0, static_cast<double>(kCutHeight) / silhouette.region.height);
    cv::Mat copy;
    cv::resize(rgb(silhouette.region), copy, cv::Size(), silhouette.scale, silhouette.scale, cv::INTER_AREA);

    const auto inCopy = [&](double x0, double y0, double x1, double y1) {
        const auto point = [&](double x, double y) {
            return cv::Point(static_cast<int>((x - silhouette.region.x) * silhouette.scale),
                             static_cast<int>((y - silhouette.region.y) * silhouette.scale));
        };
        return cv::Rect(point(x0, y0), point(x1, y1)) & cv::Rect(0, 0, copy.cols, copy.rows);
    };
    const double middle = box.x + box.width / 2;
    const cv::Rect cut = inCopy(window.x, window.y, window.x + window.width, window.y + window.height);
    const cv::Rect personBand = inCopy(box.x + box.width * 0.2, box.y + box.height * 0.05, box.x + box.width * 0.8,
                                       box.y + box.height * 0.97);
    const cv::Rect trunk = inCopy(middle - box.width * 0.06, box.y + box.height * 0.3, middle + box.width * 0.06,
                                  box.y + box.height * 0.65);
    if (cut.empty() || personBand.empty() || trunk.empty())
        return std::nullopt;
    cv::Mat mask(copy.size(), CV_8UC1, cv::Scalar(cv::GC_BGD));
    mask(cut).setTo(cv::Scalar(cv::GC_PR_BGD));
    mask(personBand).setTo(cv::Scalar(cv::GC_PR_FGD));
    mask(trunk).setTo(cv::Scalar(cv::GC_FGD));
    cv::Mat backgroundModel;
    cv::Mat personModel;
    cv::grabCut(copy, mask, cut, backgroundModel, personModel, kCutIterations, cv::GC_INIT_WITH_MASK);

    cv::Mat person = (mask == cv::GC_FGD) | (mask == cv::GC_PR_FGD);
    cv::morphologyEx(person, person, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3)));
    // Only what hangs together with the trunk is the person.
    cv::Mat parts;
    cv::connectedComponents(person, parts, 8, CV_32S);
    const int part = parts.at<int>((trunk.tl() + trunk.br()) / 2);
    if (part == 0)
        return std::nullopt;
    silhouette.mask = parts == part;
    return silhouette;
}

int rowWidth(const cv::Mat &mask, int y) { return cv::boundingRect(mask.row(y)).width; }

// The lowest row of the person. Below the feet GrabCut often takes a shadow
// or a reflection on wet ground for the person too; unlike the legs, that
// spreads out, so the soles are where the outline, followed down from the
// thighs, first grows much wider than the legs.
int solesRow(const cv::Mat &mask, const cv::Rect &extent)
{
    std::vector<int> legWidths;
    for (int y = extent.y + extent.height * 55 / 100; y < extent.y + extent.height * 75 / 100; ++y)
        legWidths.push_back(rowWidth(mask, y));
    if (legWidths.empty())
        return extent.y + extent.height;
    std::nth_element(legWidths.begin(), legWidths.begin() + legWidths.size() / 2, legWidths.end());
    const int legs = legWidths[legWidths.size() / 2];
    for (int y = extent.y + extent.height * 75 / 100; y < extent.y + extent.height; ++y)
        if (rowWidth(mask, y) > 1.5 * legs)
            return y;
    return extent.y + extent.height;
}

// The top of a gap between the legs that runs up from the feet, when it is
// clearly seen: over at least a sixth of the body's height, its top where
// the legs of a standing person part.
std::optional<int> legGapRow(const cv::Mat &mask, const cv::Rect &body, double middle)
{
    const int reach = std::max(2, body.width / 6);
    const int from = body.y + body.height * 92 / 100;
    int top = -1;
    for (int y = from; y > body.y + body.height * 35 / 100; --y) {
        const uchar *row = mask.ptr<uchar>(y);
        const int first = body.x;
        const int last = body.x + body.width - 1;
        bool gap = false;
        for (int x = std::max(first + 1, static_cast<int>(middle) - reach);
             x <= std::min(last - 1, static_cast<int>(middle) + reach) && !gap; ++x)
            gap = row[x] == 0 && std::any_of(row + first, row + x, [](uchar v) { return v != 0; })
                  && std::any_of(row + x + 1, row + last + 1, [](uchar v) { return v != 0; });
        if (!gap)
            break;
        top = y;
    }
    if (top < 0)
        return std::nullopt;
    const double fromHead = static_cast<double>(top - body.y) / body.height;
    const double length = static_cast<double>(from - top) / body.height;
    if (length < 1.0 / 6 || fromHead < 0.42 || fromHead > 0.65)
        return std::nullopt;
    return top;
}

// The silhouette's measures, when it is that of a whole person standing
// upright: about as tall as the detector's window expects, much taller than
// wide, no wider below than at the shoulders (a sitting person's lap and
// knees reach out) and not touching the edge of the picture.
std::optional<PersonMeasures> standingPerson(const Silhouette &silhouette, const Detection &window, QSize picture)
{
    const cv::Mat &mask = silhouette.mask;
    cv::Rect body = cv::boundingRect(mask);
    if (body.height < 32)
        return std::nullopt;
    body.height = solesRow(mask, body) - body.y;

    // The head's middle: the mean of its top tenth.
    double sum = 0;
    int count = 0;
    for (int y = body.y; y < body.y + std::max(2, body.height / 10); ++y)
        for (int x = body.x; x < body.x + body.width; ++x)
            if (mask.at<uchar>(y, x)) {
                sum += x + 0.5;
                ++count;
            }
    if (count == 0)
        return std::nullopt;
    const double middle = sum / count;

    auto widest = [&](int from, int to) {
        int most = 0;
        for (int y = from; y < to; ++y)
            most = std::max(most, rowWidth(mask, y));
        return most;
    };
    const int shoulders = widest(body.y, body.y + body.height * 45 / 100);
    const int below = widest(body.y + body.height * 60 / 100, body.y + body.height);
    const double height = body.height / silhouette.scale;
    const double expected = kPersonInWindow * window.box.height;
    if (height < 0.7 * expected || height > 1.35 * expected || body.height < 1.8 * widest(body.y, body.y + body.height)
        || below > 1.15 * shoulders)
        return std::nullopt;

    PersonMeasures person;
    person.body = QRectF(silhouette.inPicture(body.x, body.y),
                         silhouette.inPicture(body.x + body.width, body.y + body.height));
    person.headCentreX = silhouette.inPicture(middle, 0).x();
    if (const std::optional<int> gap = legGapRow(mask, body, middle))
        person.legGapTop = silhouette.inPicture(0, *gap).y();
    const QRectF &whole = person.body;
    if (whole.top() < 2 || whole.bottom() > picture.height() - 2 || whole.left() < 1
        || whole.right() > picture.width() - 1)
        return std::nullopt;
    return person;
}

QRectF rectOf(const cv::Rect2d &box) { return QRectF(box.x, box.y, box.width, box.height); }

} // namespace

void preparePersonFinder() { faceDetectorTemplate(); }

std::vector<QRectF> frontalFaces(const QImage &picture)
{
    std::vector<QRectF> faces;
    if (picture.isNull())
        return faces;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    for (const Detection &face : facesIn(matrixOf(rgb)))
        faces.push_back(rectOf(face.box));
    return faces;
}

std::optional<PersonMeasures> measurePerson(const QImage &picture)
{
    if (picture.isNull())
        return std::nullopt;
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const cv::Mat image = matrixOf(rgb);
    const std::vector<Detection> people = uprightPeople(image);
    // A bystander may be more certain than the person photographed: the
    // three most certain windows are tried in turn.
    for (std::size_t i = 0; i < people.size() && i < 3; ++i) {
        const std::optional<Silhouette> silhouette = silhouetteIn(image, people[i].box);
        std::optional<PersonMeasures> person = silhouette ? standingPerson(*silhouette, people[i], rgb.size())
                                                          : std::nullopt;
        if (!person)
            continue;
        // A frontal face counts when it sits on this person's head: it is
        // looked for only around the head, a fraction of the picture.
        const QRectF &body = person->body;
        const cv::Rect head = cv::Rect(
                                  cv::Point2d(body.left() - 0.1 * body.height(), body.top() - 0.05 * body.height()),
                                  cv::Point2d(body.right() + 0.1 * body.height(), body.top() + 0.35 * body.height()))
                              & cv::Rect(0, 0, image.cols, image.rows);
        for (const Detection &face : facesIn(image(head))) {
            const QRectF box = rectOf(face.box).translated(head.x, head.y);
            if (body.contains(box.center()) && box.center().y() < body.top() + 0.25 * body.height()
                && box.height() < 0.25 * body.height()) {
                person->face = box;
                break;
            }
        }
        // The people detector's score (about 1 for a clear person), raised
        // where a face or the legs confirm it.
        person->confidence = std::clamp(
            0.5 * people[i].score + (person->face ? 0.3 : 0) + (person->legGapTop ? 0.1 : 0), 0.0, 1.0);
        return person;
    }
    return std::nullopt;
}

} // namespace velisto

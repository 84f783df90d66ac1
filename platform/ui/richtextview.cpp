#include "platform/ui/richtextview.h"

#include "platform/rtf/rtfreader.h"
#include "platform/rtf/rtfwriter.h"
#include "platform/text/cp1252.h"
#include "platform/ui/documentdiscard.h"
#include "platform/ui/layoutpacer.h"
#include "platform/ui/plaintextparagraphs.h"
#include "platform/ui/rtftextdocument.h"
#include "platform/ui/textscrollbar.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

bool sameLink(const QTextCharFormat& a, const QTextCharFormat& b)
{
    const bool colored = a.hasProperty(QTextFormat::ForegroundBrush);
    if (colored != b.hasProperty(QTextFormat::ForegroundBrush))
        return false;
    if (colored && a.foreground().color() != b.foreground().color())
        return false;
    return a.fontUnderline() == b.fontUnderline();
}

// The place nearest `block` that is shown, going back or on as `back` says, or the other way when
// nothing that way is shown; -1 when nothing is.
int shownPosition(const QTextBlock& block, bool back)
{
    for (const bool way : {back, !back}) {
        for (QTextBlock b = block; b.isValid(); b = way ? b.previous() : b.next()) {
            if (b.isVisible())
                return way ? b.position() + b.length() - 1 : b.position();
        }
    }
    return -1;
}

}  // namespace

RichTextView::UpdateLock::UpdateLock(RichTextView& view) : view_(view)
{
    view_.lockUpdates();
}

RichTextView::UpdateLock::~UpdateLock()
{
    view_.unlockUpdates();
}

namespace {

// The size of text that gives none, in RTF: 24 half-points.
constexpr double kDefaultPoints = 12;
// The height of the pages the text is laid out on. Without a page height Qt lays a document out on
// one page of 8,388,607 pixels (its largest number), and the line that would pass the bottom of it
// asks for a new page for ever: half a million short paragraphs froze the program. On pages of
// this height a line that would pass a page's bottom starts the next, some pixels lower, once every
// some tens of thousands of lines.
constexpr qreal PageHeight = 1 << 20;
// The first pass over the paragraphs of a document just built is some ten times slower than later
// ones (2,000,000 paragraphs: 200 ms, then 20 ms), and Qt makes one in a single event when it lays
// a document out from the top, as it does when a load lets the layout go. A load of more than
// kPassFrom paragraphs makes that pass itself, kPassStep paragraphs a step, before it ends.
constexpr int kPassFrom = 50'000;
constexpr int kPassStep = 100'000;

// The fonts, colours and defaults of a document, without its text.
RtfDocument tablesOf(const RtfDocument& document)
{
    RtfDocument tables;
    tables.fonts = document.fonts;
    tables.colors = document.colors;
    tables.defaultFont = document.defaultFont;
    tables.defaultLanguage = document.defaultLanguage;
    tables.defaultTab = document.defaultTab;
    return tables;
}

}  // namespace

struct RichTextView::PendingLoad {
    PendingLoad(std::string text, std::optional<RtfDocument> known, QTextDocument& target)
        : reader(std::move(text)), known(std::move(known)), appender(target)
    {
    }
    PendingLoad(PlainTextParagraphs text, QTextDocument& target)
        : reader(std::string()), plain(std::move(text)), appender(target)
    {
    }
    const RtfDocument& tables() const { return known ? *known : plain ? plain->tables() : reader.tables(); }
    bool atEnd() const { return plain ? plain->atEnd() : reader.atEnd(); }
    std::vector<RtfParagraph> next(size_t count, size_t bytes, bool& part)
    {
        return plain ? plain->next(count, bytes, part) : reader.next(count, bytes, part);
    }
    int percentRead() const { return plain ? plain->percentRead() : reader.percentRead(); }
    RtfParagraphReader reader;
    std::optional<PlainTextParagraphs> plain;  // in place of the reader, for a plain text
    std::optional<RtfDocument> known;          // the whole document's tables, when a first load found them
    ParagraphAppender appender;
    size_t tableChanges = 0;  // of the reader when the first paragraphs were shown
    bool undo = true;
    bool held = false;                 // the layout is held back until the load ends
    bool resized = false;              // the view changed size meanwhile
    std::optional<QTextBlock> passed;  // how far the pass over the paragraphs has come
};

RichTextView::RichTextView(QWidget* parent) : QTextEdit(parent)
{
    sliceTimer_.setSingleShot(true);
    sliceTimer_.setInterval(0);
    connect(&sliceTimer_, &QTimer::timeout, this, [this] { loadSlice(SIZE_MAX, ParagraphAppender::kSliceBudgetMs); });
    keepDefaultSize();
    auto* bar =
        new TextScrollBar([this] { return scrollMaximum(); }, [this] { return laidOutBottom().has_value(); }, this);
    setVerticalScrollBar(bar);
    // Each time more is laid out, keys held for it may go in.
    const auto laidOut = [this, bar] {
        bar->mendRange();
        if (!pending_)
            takeHeldInput();
        if (std::exchange(paintWaits_, false))
            viewport()->update();
        if (focusWaits_ && !aheadOfLayout(textCursor().position())) {
            QFocusEvent focus(hasFocus() ? QEvent::FocusIn : QEvent::FocusOut, *std::exchange(focusWaits_, {}));
            hasFocus() ? QTextEdit::focusInEvent(&focus) : QTextEdit::focusOutEvent(&focus);
        }
    };
    // Laid out ahead: what the view shows and a screen below it, or all of it for keys and a change
    // of focus that wait for the layout, and for a thumb at the bottom, which shows the last lines.
    const auto wanted = [this, bar] {
        if (!held_.empty() || focusWaits_ || bar->atEnd())
            return std::numeric_limits<qreal>::infinity();
        return qreal(verticalScrollBar()->value()) + 2 * viewport()->height();
    };
    pacer_ = new LayoutPacer(*QTextEdit::document(), laidOut, wanted);
    // The caret blinks on QTextEdit's text control, which asks for the caret's place each time.
    for (QObject* child : children())
        if (child->inherits("QWidgetTextControl"))
            child->installEventFilter(this);
    // After QTextEdit has set the range: where it was wrong and the bar already had that range, the
    // bar was not told.
    connect(QTextEdit::document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this, laidOut);
    // QTextEdit gives the document a page without a height each time its width changes, and the
    // layout says what it laid out (update) before the edit goes on to lay out what it shows.
    connect(QTextEdit::document()->documentLayout(), &QAbstractTextDocumentLayout::update, this,
            &RichTextView::keepPageHeight);
    // The caret goes on past a paragraph that is not shown, where what is typed would not be shown either.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this, previous = 0]() mutable {
        QTextCursor caret = textCursor();
        if (!caret.block().isVisible()) {
            const int shown = shownPosition(caret.block(), caret.position() < previous);
            if (shown >= 0) {
                caret.setPosition(shown, caret.hasSelection() ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
                setTextCursor(caret);
            }
        }
        previous = textCursor().position();
    });
}

void RichTextView::keepPageHeight()
{
    QTextDocument* document = QTextEdit::document();
    QSizeF page = document->pageSize();
    if (page.height() < 0)
        page.setHeight(PageHeight);
    if (page != document->pageSize())
        document->setPageSize(page);
}

std::optional<int> RichTextView::scrollMaximum() const
{
    // Qt places lines in 26.6 fixed point: past this height positions wrap, and what is shown
    // there is not the text's.
    constexpr qreal kLargestPlace = 33'554'431;
    const QTextDocument& document = *QTextEdit::document();
    if (document.pageSize().isNull())
        return {};
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const QTextBlock next = firstNotLaidOut(document);
    qreal height = 0;
    if (!next.isValid()) {
        // Known without laying anything out once the last paragraph is laid out, which Qt does
        // after all the others.
        if (document.lastBlock().layout()->lineCount() == 0)
            return {};
        height = layout->documentSize().height();
    } else {
        // The height of the whole as that of the part laid out, by characters. QTextEdit reckons it
        // by whole hundredths, none at all below one, times 100 in an int: the text that is laid
        // out only as far as it is shown would have a bar as long as that part.
        if (next == document.firstBlock())
            return {};
        const qreal laidOut = layout->blockBoundingRect(next.previous()).bottom();
        height = laidOut < 0 ? kLargestPlace : laidOut * document.characterCount() / next.position();
    }
    if (!(height >= 0 && height <= kLargestPlace))
        height = kLargestPlace;
    return std::max(0, qRound(height) - viewport()->height());
}

void RichTextView::holdLayout()
{
    if (!pending_ || pending_->held)
        return;
    pending_->held = true;
    QTextEdit::document()->setLayoutEnabled(false);
}

void RichTextView::releaseLayout()
{
    if (!pending_ || !pending_->held)
        return;
    pending_->held = false;
    QTextDocument* document = QTextEdit::document();
    const int top = verticalScrollBar()->value();
    const bool resized = pending_->resized;
    if (resized && lineWrapMode() == WidgetWidth)
        document->setPageSize(QSizeF(viewport()->width(), PageHeight));
    document->setLayoutEnabled(true);
    if (resized && lineWrapMode() != WidgetWidth) {
        QResizeEvent event(size(), QSize(-1, -1));
        QTextEdit::resizeEvent(&event);
    }
    // Qt lays the text out again from the top: what the view shows is laid out before it paints
    // again, where it was.
    if (document->pageSize().isNull())
        return;
    pacer_->layOutTo(top + viewport()->height());
    verticalScrollBar()->setValue(top);
}

void RichTextView::resizeEvent(QResizeEvent* event)
{
    // QTextEdit would give the document a page again, which takes away the lines of what is shown
    // while the layout is held.
    if (pending_ && pending_->held) {
        pending_->resized = true;
        return;
    }
    // QTextEdit gives the page the new width without a height, and keepPageHeight gives the height
    // back: two layouts from the top, each going over every paragraph. The view gives both at once,
    // and QTextEdit, told the width is the same, only sets its scroll bars.
    if (lineWrapMode() == WidgetWidth && event->oldSize().width() != event->size().width()) {
        QTextDocument* document = QTextEdit::document();
        const QSizeF page(viewport()->width(), PageHeight);
        if (document->pageSize() != page)
            document->setPageSize(page);
        QResizeEvent sameWidth(event->size(), QSize(event->size().width(), event->oldSize().height()));
        QTextEdit::resizeEvent(&sameWidth);
        return;
    }
    QTextEdit::resizeEvent(event);
}

RichTextView::~RichTextView()
{
    pending_.reset();
    delete pacer_;
    discardDocument(*QTextEdit::document());
}

void RichTextView::changeEvent(QEvent* event)
{
    QTextEdit::changeEvent(event);
    // The widget hands its font on to the document; the size stays that of RTF.
    if (event->type() == QEvent::FontChange)
        keepDefaultSize();
}

namespace {

// Whether a key changes the text, not only the caret or the selection.
bool Modifica(const QKeyEvent& event)
{
    for (const QKeySequence::StandardKey chiave :
         {QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Delete,
          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine,
          QKeySequence::InsertParagraphSeparator, QKeySequence::InsertLineSeparator})
        if (event.matches(chiave))
            return true;
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        return true;
    default:
        return !event.text().isEmpty() && event.text().at(0).isPrint();
    }
}

}  // namespace

void RichTextView::keyPressEvent(QKeyEvent* event)
{
    if (!pending_)
        takeHeldInput();
    if ((pending_ && !isReadOnly() && Modifica(*event)) || !held_.empty() || needsLayoutAhead(*event)) {
        held_.emplace_back(event->clone());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextView::inputMethodEvent(QInputMethodEvent* event)
{
    if (!pending_)
        takeHeldInput();
    if ((pending_ && !isReadOnly() && !event->commitString().isEmpty()) || !held_.empty() || needsLayoutAhead(*event)) {
        held_.emplace_back(event->clone());
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

bool RichTextView::needsLayoutAhead(const QEvent& event) const
{
    if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (key.matches(QKeySequence::MoveToEndOfDocument) || key.matches(QKeySequence::SelectEndOfDocument))
            return laidOutBottom().has_value();
    }
    return aheadOfLayout(textCursor().position());
}

bool RichTextView::aheadOfLayout(int position) const
{
    const QTextBlock block = QTextEdit::document()->findBlock(position);
    return block.isValid() && block.isVisible() && block.layout()->lineCount() == 0 && laidOutBottom();
}

bool RichTextView::holdFocusChange(const QFocusEvent& event)
{
    if (!focusWaits_ && !aheadOfLayout(textCursor().position()))
        return false;
    focusWaits_ = event.reason();
    return true;
}

void RichTextView::focusInEvent(QFocusEvent* event)
{
    holdFocusChange(*event) ? QAbstractScrollArea::focusInEvent(event) : QTextEdit::focusInEvent(event);
}

void RichTextView::focusOutEvent(QFocusEvent* event)
{
    holdFocusChange(*event) ? QAbstractScrollArea::focusOutEvent(event) : QTextEdit::focusOutEvent(event);
}

bool RichTextView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Timer && watched->inherits("QWidgetTextControl") &&
        aheadOfLayout(textCursor().position()))
        return true;
    return QTextEdit::eventFilter(watched, event);
}

std::optional<qreal> RichTextView::laidOutBottom() const
{
    const QTextDocument& document = *QTextEdit::document();
    if (document.pageSize().isNull())
        return {};
    const QTextBlock next = firstNotLaidOut(document);
    if (!next.isValid())
        return {};
    const qreal bottom =
        next == document.firstBlock() ? 0 : document.documentLayout()->blockBoundingRect(next.previous()).bottom();
    return bottom - verticalScrollBar()->value();
}

bool RichTextView::beyondLayout(const QMouseEvent& event) const
{
    const std::optional<qreal> bottom = laidOutBottom();
    return bottom && event.position().y() >= *bottom;
}

void RichTextView::paintEvent(QPaintEvent* event)
{
    const std::optional<qreal> bottom = laidOutBottom();
    if (!bottom || event->rect().bottom() < *bottom) {
        QTextEdit::paintEvent(event);
        return;
    }
    paintWaits_ = true;
    const QRegion laidOut =
        event->region() & QRect(0, 0, viewport()->width(), std::max(0, static_cast<int>(std::floor(*bottom))));
    if (laidOut.isEmpty())
        return;
    QPaintEvent part(laidOut);
    QTextEdit::paintEvent(&part);
}

void RichTextView::mousePressEvent(QMouseEvent* event)
{
    if (beyondLayout(*event))
        return;
    QTextEdit::mousePressEvent(event);
}

void RichTextView::mouseMoveEvent(QMouseEvent* event)
{
    if (beyondLayout(*event))
        return;
    QTextEdit::mouseMoveEvent(event);
}

void RichTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (beyondLayout(*event))
        return;
    QTextEdit::mouseDoubleClickEvent(event);
}

void RichTextView::takeHeldInput()
{
    while (!held_.empty() && !needsLayoutAhead(*held_.front())) {
        const std::unique_ptr<QEvent> event = std::move(held_.front());
        held_.erase(held_.begin());
        if (event->type() == QEvent::KeyPress)
            QTextEdit::keyPressEvent(static_cast<QKeyEvent*>(event.get()));
        else
            QTextEdit::inputMethodEvent(static_cast<QInputMethodEvent*>(event.get()));
    }
}

void RichTextView::keepDefaultSize()
{
    QFont font = QTextEdit::document()->defaultFont();
    if (font.pointSizeF() == kDefaultPoints)
        return;
    font.setPointSizeF(kDefaultPoints);
    QTextEdit::document()->setDefaultFont(font);
}

void RichTextView::loadDocument(const RtfDocument& document)
{
    UpdateLock lock(*this);
    if (pending_) {
        sliceTimer_.stop();
        releaseLayout();
        QTextEdit::document()->setUndoRedoEnabled(pending_->undo);
        pending_.reset();
        held_.clear();
    }
    tables_ = tablesOf(document);
    QTextDocument* target = QTextEdit::document();
    const bool undo = target->isUndoRedoEnabled();
    target->setUndoRedoEnabled(false);
    fillTextDocument(*target, document, objects_);
    target->setUndoRedoEnabled(undo);
    moveCursor(QTextCursor::Start);
}

void RichTextView::loadRtf(const std::string& text)
{
    loadDocument(readRtfOrText(text));
}

void RichTextView::loadRtfInSlices(std::string text)
{
    held_.clear();
    startSlices(std::move(text), std::nullopt);
}

void RichTextView::loadPlainTextInSlices(QString text, const std::string& fontName, int halfPoints)
{
    held_.clear();
    startSlices([&](QTextDocument& target) {
        return std::make_unique<PendingLoad>(PlainTextParagraphs(std::move(text), fontName, halfPoints), target);
    });
}

void RichTextView::startSlices(std::string text, std::optional<RtfDocument> known)
{
    startSlices([&](QTextDocument& target) {
        return std::make_unique<PendingLoad>(std::move(text), std::move(known), target);
    });
}

void RichTextView::startSlices(const std::function<std::unique_ptr<PendingLoad>(QTextDocument&)>& load)
{
    // The first slices share one budget with letting go of what the view held before, which a long
    // document makes long.
    QElapsedTimer clock;
    clock.start();
    UpdateLock lock(*this);
    QTextDocument* target = QTextEdit::document();
    const bool undo = pending_ ? pending_->undo : target->isUndoRedoEnabled();
    sliceTimer_.stop();
    releaseLayout();
    pending_ = load(*target);
    pending_->undo = undo;
    target->setUndoRedoEnabled(false);
    target->clear();
    objects_.clear();
    const auto filled = [&] { return target->documentLayout()->documentSize().height() > viewport()->height(); };
    // A paragraph that comes in parts is shown from the event loop.
    const auto shown = [&] { return !pending_ || pending_->appender.withinParagraph(); };
    for (size_t taken = 0; taken < ParagraphAppender::kFirstParagraphs && !shown() && (taken == 0 || !filled());
         taken += ParagraphAppender::kFirstStep)
        loadSlice(ParagraphAppender::kFirstStep,
                  static_cast<int>(std::max<qint64>(0, ParagraphAppender::kSliceBudgetMs - clock.elapsed())));
    moveCursor(QTextCursor::Start);
    // The rest is laid out once, when it is all in, and then only as far as it is shown: laid out
    // as it came, slice by slice, it cost some times the processor time of taking it in.
    holdLayout();
}

int RichTextView::loadedPercent() const
{
    return pending_ ? pending_->percentRead() : 100;
}

void RichTextView::finishLoading()
{
    if (!pending_)
        return;
    sliceTimer_.stop();
    // A load that starts again (see loadSlice) is taken in as well.
    while (pending_)
        loadSlice(SIZE_MAX, -1);
}

void RichTextView::loadSlice(size_t count, int budgetMs)
{
    if (!pending_)
        return;
    PendingLoad& p = *pending_;
    QTextDocument* target = QTextEdit::document();
    // Taking in the rest is no change of the user's: the modified flag stays as it was.
    const bool modified = target->isModified();
    QElapsedTimer clock;
    clock.start();
    // A step is not begun that would end past the budget, if it took as long as the longest so far.
    qint64 longestStep = 0;
    // Once the text is all read, what is left is giving the blocks of long paragraphs the format
    // and bullet that their end brought.
    const auto more = [&] { return p.atEnd() ? p.appender.restyling() : count > 0; };
    for (int step = 0; more(); ++step) {
        const qint64 begun = clock.elapsed();
        if (budgetMs >= 0 && step > 0 && (step == ParagraphAppender::kSliceSteps || begun + longestStep >= budgetMs))
            break;
        if (p.atEnd()) {
            p.appender.restyle(ParagraphAppender::kRestyleStep);
            longestStep = std::max(longestStep, clock.elapsed() - begun);
            continue;
        }
        bool part = false;
        const std::vector<RtfParagraph> paragraphs =
            p.next(std::min(count, ParagraphAppender::kStepParagraphs), ParagraphAppender::kStepBytes, part);
        count -= std::min(count, paragraphs.size());
        const bool firstShown = !p.appender.begun() && !paragraphs.empty();
        p.appender.append(p.tables(), paragraphs, part, objects_);
        longestStep = std::max(longestStep, clock.elapsed() - begun);
        if (firstShown) {
            p.tableChanges = p.reader.tableChanges();
            tables_ = tablesOf(p.tables());
        }
    }
    target->setModified(modified);
    if (!p.atEnd() || p.appender.restyling()) {
        sliceTimer_.start();
        return;
    }
    if (target->blockCount() > kPassFrom &&
        !passOver(p, budgetMs < 0 ? -1 : std::max<qint64>(0, budgetMs - clock.elapsed()))) {
        sliceTimer_.start();
        return;
    }
    tables_ = tablesOf(p.tables());
    loadedWhole_ = p.reader.whole();
    // Fonts or colours defined after the first paragraphs were shown change how those look: a
    // document the user has neither touched nor typed into is loaded again, in slices, in the
    // tables of the whole.
    if (!p.known && p.reader.tableChanges() != p.tableChanges && !modified && held_.empty()) {
        RtfDocument known = tablesOf(p.reader.tables());
        startSlices(p.reader.text(), std::move(known));
        target->setModified(false);
        return;
    }
    target->setUndoRedoEnabled(p.undo);
    releaseLayout();
    pending_.reset();
    takeHeldInput();
    emit loadingFinished();
}

bool RichTextView::passOver(PendingLoad& p, qint64 budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    if (!p.passed)
        p.passed = QTextEdit::document()->begin();
    QTextBlock& block = *p.passed;
    do {
        for (int i = 0; i < kPassStep && block.isValid(); ++i)
            block = block.next();
    } while (block.isValid() && (budgetMs < 0 || clock.elapsed() < budgetMs));
    return !block.isValid();
}

void RichTextView::insertObject(const RtfRun& run)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertObjectRun(*QTextEdit::document(), cursor, run, objects_);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void RichTextView::insertRtf(const std::string& text)
{
    QTextDocument source;
    std::vector<RtfRun> sourceObjects;
    fillTextDocument(source, readRtfOrText(text), sourceObjects);
    QTextDocument* target = QTextEdit::document();
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int start = cursor.position();
    cursor.insertFragment(QTextDocumentFragment(&source));
    const int end = cursor.position();
    // The pictures came with the numbers of the source: each becomes a run of this document.
    std::vector<std::pair<int, int>> pictures;
    for (QTextBlock b = target->findBlock(start); b.isValid() && b.position() < end; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isImageFormat() && f.position() >= start && f.position() < end)
                for (int i = 0; i < f.length(); ++i)
                    pictures.emplace_back(f.position() + i, f.charFormat().intProperty(RtfObjectIndex));
        }
    }
    // From the last, so that a picture dropped does not move the ones still to do.
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) {
        const auto& [position, index] = *it;
        QTextCursor picture(target);
        picture.setPosition(position);
        picture.setPosition(position + 1, QTextCursor::KeepAnchor);
        picture.removeSelectedText();
        if (index >= 0 && static_cast<size_t>(index) < sourceObjects.size())
            insertObjectRun(*target, picture, sourceObjects[static_cast<size_t>(index)], objects_);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void RichTextView::replaceRtf(const std::string& text)
{
    finishLoading();
    selectAll();
    insertRtf(text);
    moveCursor(QTextCursor::Start);
}

void RichTextView::replacePlainText(const QString& text)
{
    finishLoading();
    const QTextCharFormat format = QTextCursor(QTextEdit::document()).charFormat();
    const std::string font = utf8ToCp1252(format.fontFamilies().toStringList().value(0).toStdString());
    const int halfPoints = format.fontPointSize() > 0 ? static_cast<int>(std::lround(format.fontPointSize() * 2))
                                                      : static_cast<int>(2 * kDefaultPoints);
    replaceRtf(writeRtf(plainTextDocument(text, font, halfPoints)));
}

RtfDocument RichTextView::rtfDocument() const
{
    const_cast<RichTextView*>(this)->finishLoading();
    return rtfDocument(0, QTextEdit::document()->characterCount() - 1);
}

RtfDocument RichTextView::rtfDocument(int start, int end) const
{
    // What is read back is the whole document, also while its end is still coming in.
    const_cast<RichTextView*>(this)->finishLoading();
    return readTextDocument(*QTextEdit::document(), tables_, objects_, start, end);
}

std::string RichTextView::rtf() const
{
    return writeRtf(rtfDocument());
}

QString RichTextView::plainText() const
{
    return platform::plainText(*QTextEdit::document(), 0, QTextEdit::document()->characterCount() - 1);
}

QString RichTextView::selectedPlainText() const
{
    const QTextCursor c = textCursor();
    return platform::plainText(*QTextEdit::document(), c.selectionStart(), c.selectionEnd());
}

int RichTextView::caretPosition() const
{
    return textCursor().position();
}

void RichTextView::setCaretPosition(int position)
{
    select(position, position);
}

int RichTextView::selectionStart() const
{
    return textCursor().selectionStart();
}

int RichTextView::selectionEnd() const
{
    return textCursor().selectionEnd();
}

void RichTextView::select(int start, int end)
{
    const int last = QTextEdit::document()->characterCount() - 1;
    QTextCursor c(QTextEdit::document());
    c.setPosition(std::clamp(start, 0, last));
    c.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

RichTextView::CharInfo RichTextView::formatAt(int position) const
{
    QTextCursor c(QTextEdit::document());
    c.setPosition(std::clamp(position, 0, QTextEdit::document()->characterCount() - 1));
    const QTextCharFormat f = c.charFormat();
    CharInfo info;
    info.fontName = utf8ToCp1252(f.fontFamilies().toStringList().value(0).toUtf8().toStdString());
    info.underline = f.fontUnderline();
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        info.color = f.foreground().color();
    if (f.hasProperty(RtfColorIndex) && rtfColor(tables_, f.intProperty(RtfColorIndex)) == info.color) {
        info.colorIndex = f.intProperty(RtfColorIndex);
        return info;
    }
    for (size_t i = 0; i < tables_.colors.size(); ++i) {
        if (rtfColor(tables_, static_cast<int>(i)) == info.color) {
            info.colorIndex = static_cast<int>(i);
            break;
        }
    }
    return info;
}

RichTextView::CharInfo RichTextView::caretFormat() const
{
    return formatAt(caretPosition());
}

int RichTextView::characterAt(const QPoint& point) const
{
    const QPointF inDocument = point + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    QAbstractTextDocumentLayout* layout = QTextEdit::document()->documentLayout();
    const int near = layout->hitTest(inDocument, Qt::FuzzyHit);
    if (near < 0)
        return -1;
    const QTextBlock block = QTextEdit::document()->findBlock(near);
    const QTextLayout* text = block.layout();
    if (!text)
        return -1;
    const QPointF inBlock = inDocument - layout->blockBoundingRect(block).topLeft();
    for (int i = 0; i < text->lineCount(); ++i) {
        const QTextLine line = text->lineAt(i);
        const QRectF occupied = line.naturalTextRect();
        if (inBlock.y() < line.y() || inBlock.y() >= line.y() + line.height() || inBlock.x() < occupied.left() ||
            inBlock.x() >= occupied.right())
            continue;
        const int offset = line.xToCursor(inBlock.x(), QTextLine::CursorOnCharacter);
        return offset < line.textStart() + line.textLength() ? block.position() + offset : -1;
    }
    return -1;
}

std::pair<int, int> RichTextView::linkExtent(int position) const
{
    QTextCursor c(QTextEdit::document());
    c.setPosition(std::clamp(position, 0, QTextEdit::document()->characterCount() - 1));
    const QTextBlock block = c.block();
    // The character whose format the caret shows: the one before it, at a paragraph start the next.
    const int reference = c.position() > block.position() ? c.position() - 1 : c.position();
    std::vector<QTextFragment> fragments;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        fragments.push_back(it.fragment());
    const auto found = std::find_if(fragments.begin(), fragments.end(), [&](const QTextFragment& f) {
        return f.position() <= reference && reference < f.position() + f.length();
    });
    if (found == fragments.end())
        return {c.position(), c.position()};
    const QTextCharFormat format = found->charFormat();
    auto first = found;
    while (first != fragments.begin() && sameLink(std::prev(first)->charFormat(), format))
        --first;
    auto last = found;
    while (std::next(last) != fragments.end() && sameLink(std::next(last)->charFormat(), format))
        ++last;
    return {first->position(), last->position() + last->length()};
}

std::vector<RichTextView::Line> RichTextView::lines() const
{
    std::vector<Line> out;
    QAbstractTextDocumentLayout* layout = QTextEdit::document()->documentLayout();
    for (QTextBlock b = QTextEdit::document()->begin(); b.isValid(); b = b.next()) {
        if (!b.isVisible())
            continue;
        layout->blockBoundingRect(b);  // lays the block out
        const int count = b.layout() ? b.layout()->lineCount() : 0;
        for (int i = 0; i < count; ++i)
            out.push_back(Line{b.blockNumber(), i});
    }
    return out;
}

int RichTextView::lineTop(const Line& line) const
{
    const QTextBlock b = QTextEdit::document()->findBlockByNumber(line.block);
    const QRectF rect = QTextEdit::document()->documentLayout()->blockBoundingRect(b);
    return static_cast<int>(rect.top() + b.layout()->lineAt(line.index).y());
}

int RichTextView::lineCount() const
{
    return static_cast<int>(lines().size());
}

int RichTextView::firstVisibleLine() const
{
    const std::vector<Line> all = lines();
    const int top = verticalScrollBar()->value();
    for (size_t i = 0; i < all.size(); ++i) {
        // A line ends where the next one starts: line heights may be a fraction larger than the
        // line spacing, and a line scrolled to must then count as the first one.
        const QTextBlock b = QTextEdit::document()->findBlockByNumber(all[i].block);
        const qreal bottom =
            i + 1 < all.size() ? lineTop(all[i + 1]) : lineTop(all[i]) + b.layout()->lineAt(all[i].index).height();
        if (bottom > top)
            return static_cast<int>(i);
    }
    return std::max(0, static_cast<int>(all.size()) - 1);
}

int RichTextView::lineOfPosition(int position) const
{
    const QTextBlock block = QTextEdit::document()->findBlock(position);
    const std::vector<Line> all = lines();
    int line = 0;
    while (static_cast<size_t>(line) < all.size() && all[static_cast<size_t>(line)].block < block.blockNumber())
        ++line;
    if (block.layout()) {
        const QTextLine inBlock = block.layout()->lineForTextPosition(position - block.position());
        if (inBlock.isValid())
            line += inBlock.lineNumber();
    }
    return line;
}

int RichTextView::lineStart(int line) const
{
    const std::vector<Line> all = lines();
    if (all.empty())
        return 0;
    const Line& l = all[static_cast<size_t>(std::clamp(line, 0, static_cast<int>(all.size()) - 1))];
    const QTextBlock b = QTextEdit::document()->findBlockByNumber(l.block);
    return b.position() + b.layout()->lineAt(l.index).textStart();
}

void RichTextView::scrollToLine(int line)
{
    const std::vector<Line> all = lines();
    if (all.empty())
        return;
    const int target = std::clamp(line, 0, static_cast<int>(all.size()) - 1);
    const int top = target == 0 ? 0 : lineTop(all[static_cast<size_t>(target)]);
    // After a change of width the layout comes in steps, and the bar's range grows with them: a
    // line below what the bar reaches yet would be scrolled to short of its place.
    QScrollBar* bar = verticalScrollBar();
    if (top > bar->maximum()) {
        const int height =
            static_cast<int>(std::ceil(QTextEdit::document()->documentLayout()->documentSize().height()));
        bar->setMaximum(std::max(bar->maximum(), height - viewport()->height()));
    }
    bar->setValue(top);
}

void RichTextView::scrollLines(int count)
{
    scrollToLine(firstVisibleLine() + count);
}

void RichTextView::lockUpdates()
{
    if (locks_++ == 0)
        setUpdatesEnabled(false);
}

void RichTextView::unlockUpdates()
{
    if (locks_ > 0 && --locks_ == 0)
        setUpdatesEnabled(true);
}

QMimeData* RichTextView::createMimeDataFromSelection() const
{
    const QTextCursor c = textCursor();
    if (!c.hasSelection())
        return QTextEdit::createMimeDataFromSelection();
    // QTextEdit's own mime data offers a fixed list of formats, so the RTF needs one of ours.
    auto* data = new QMimeData;
    const QTextDocumentFragment selection = c.selection();
    data->setText(selectedPlainText());
    data->setHtml(selection.toHtml());
    const std::string rtf = writeRtf(rtfDocument(c.selectionStart(), c.selectionEnd()));
    const QByteArray bytes(rtf.data(), static_cast<qsizetype>(rtf.size()));
    data->setData(QStringLiteral("text/rtf"), bytes);
    data->setData(QStringLiteral("application/rtf"), bytes);
    return data;
}

namespace {

QByteArray RtfOf(const QMimeData& source)
{
    for (const QString& format : {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")})
        if (source.hasFormat(format))
            return source.data(format);
    return {};
}

// Whether QTextEdit would take only the text of `source`.
bool PlainOnly(const QMimeData& source, bool rich)
{
    if (!source.hasText())
        return false;
    return !rich ||
        (!source.hasHtml() && !source.hasFormat(QStringLiteral("application/vnd.qt.richtext.fragment")) &&
         !source.hasFormat(QStringLiteral("text/markdown")));
}

}  // namespace

bool RichTextView::canInsertFromMimeData(const QMimeData* source) const
{
    return !RtfOf(*source).isEmpty() || QTextEdit::canInsertFromMimeData(source);
}

// RTF first, ours or another program's: the HTML that comes with it loses pictures and the
// font-coded letters.
void RichTextView::insertFromMimeData(const QMimeData* source)
{
    finishLoading();
    const QByteArray rtf = RtfOf(*source);
    if (!rtf.isEmpty())
        insertRtf(rtf.toStdString());
    else if (PlainOnly(*source, acceptRichText()))
        insertPlain(source->text());
    else
        QTextEdit::insertFromMimeData(source);
    ensureCursorVisible();
}

// Plain text in the caret's format, as QTextEdit puts it, but a long line in blocks of bounded
// length: one block of a long word is laid out whole, in a time that grows with the square of its
// length.
void RichTextView::insertPlain(const QString& text)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // The caret's format may be a picture's or a joint's; the text takes neither.
    QTextCharFormat format = cursor.charFormat();
    format.clearProperty(QTextFormat::ObjectType);
    format.clearProperty(RtfObjectIndex);
    format.clearProperty(RtfJointKind);
    QTextBlockFormat block = cursor.blockFormat();
    block.setObjectIndex(-1);
    QTextDocument source;
    fillPlainText(source, text, format, block);
    cursor.insertFragment(QTextDocumentFragment(&source));
    cursor.endEditBlock();
    setTextCursor(cursor);
}

}  // namespace platform

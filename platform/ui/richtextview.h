#pragma once

#include "platform/rtf/rtfdocument.h"

#include <QColor>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class LayoutPacer;

// A rich-text view of an RTF document. Positions are document positions: every character counts
// one, and so does every paragraph end. Text in the program's font codings is shown through the
// font's coding and reads back as the bytes it was loaded with.
class RichTextView : public QTextEdit {
    Q_OBJECT

public:
    // The character format at a position, as a link test needs it.
    struct CharInfo {
        std::string fontName;  // Windows-1252, as in the document's font table
        int colorIndex = -1;   // index into the colour table; -1 for a colour it does not hold
        QColor color;          // invalid for the default text colour
        bool underline = false;
    };

    // Stops repainting while at least one lock is held; locks nest.
    class UpdateLock {
    public:
        explicit UpdateLock(RichTextView& view);
        ~UpdateLock();
        UpdateLock(const UpdateLock&) = delete;
        UpdateLock& operator=(const UpdateLock&) = delete;

    private:
        RichTextView& view_;
    };

    explicit RichTextView(QWidget* parent = nullptr);
    ~RichTextView() override;

    void loadDocument(const RtfDocument& document);
    // Loads RTF, or plain text when the text is not RTF.
    void loadRtf(const std::string& text);
    // Loads as loadRtf does, but takes in only the first paragraphs at once and the rest in slices
    // from the event loop: a long document shows at once and the window answers meanwhile.
    // Reading the document back (rtfDocument, rtf) first takes in what is still to come. The view
    // keeps the text until it is all taken in: a caller that has no more use for it moves it in.
    void loadRtfInSlices(std::string text);
    // Loads plain text in slices, as plainTextDocument makes it a document.
    void loadPlainTextInSlices(QString text, const std::string& fontName, int halfPoints);
    bool loading() const { return pending_ != nullptr; }
    // How much of the text being loaded in slices is taken in, from 0 to 100.
    int loadedPercent() const;
    // Whether the RTF last loaded in slices closed every group it opened, as a document that was not
    // cut short does; known once it is all taken in.
    bool loadedWhole() const { return loadedWhole_; }
    void finishLoading();
    RtfDocument rtfDocument() const;
    // The part from `start` to `end`, with the tables of the whole.
    RtfDocument rtfDocument(int start, int end) const;
    std::string rtf() const;
    // The text as a reader sees it, a paragraph end "\n" (see platform::plainText): the whole text
    // or the selection.
    QString plainText() const;
    QString selectedPlainText() const;

    // Puts a picture or object at the caret, in place of the selection; it is saved as the run.
    void insertObject(const RtfRun& run);
    // Puts an RTF document (or plain text) at the caret, in place of the selection, with its
    // pictures and objects.
    void insertRtf(const std::string& text);
    // Puts an RTF document (or plain text) in place of the whole text, as one step that undo takes
    // back; the caret goes to the start.
    void replaceRtf(const std::string& text);
    // Puts plain text in place of the whole text as replaceRtf does, in the font and size the text
    // starts with; a long line is held in blocks of bounded length as a long paragraph of RTF is.
    void replacePlainText(const QString& text);

    int caretPosition() const;
    void setCaretPosition(int position);
    int selectionStart() const;
    int selectionEnd() const;
    void select(int start, int end);

    // The format a character typed at `position` would take: that of the character before it,
    // or of the one after it at the start of a paragraph.
    CharInfo formatAt(int position) const;
    CharInfo caretFormat() const;
    // Start and end of the run around `position` whose characters share colour and underline,
    // within the paragraph.
    std::pair<int, int> linkExtent(int position) const;
    // The character under a point of the viewport; -1 where there is none (beside or below the
    // text of a line, on a margin).
    int characterAt(const QPoint& point) const;

    int lineCount() const;
    int firstVisibleLine() const;
    int lineOfPosition(int position) const;
    int lineStart(int line) const;
    void scrollToLine(int line);
    void scrollLines(int count);

    // While Qt lays a long text out in steps: the place is in a paragraph it has not come to. Asking
    // for anything of its layout (a cursor placed there, say) would have Qt lay out all that comes
    // before it in one event.
    bool aheadOfLayout(int position) const;

    void lockUpdates();
    void unlockUpdates();
    bool updatesLocked() const { return locks_ > 0; }

signals:
    void loadingFinished();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // An edit while the text still comes in waits for the end of the load, and the keys after it
    // with it, in order: what the user types lands where the caret shows it, not inside a
    // paragraph that is still coming, and the window answers meanwhile. So does a key that would
    // have Qt lay out in one event all of a long text it is still laying out in steps (Ctrl+End,
    // a key at a caret past the part laid out): it goes in once the layout has come that far.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // While Qt still lays a long text out in steps, the view paints the part laid out and leaves
    // the rest blank until the layout comes to it, and takes no click there: painting it, or
    // placing a click in it, would have Qt lay out all that comes before it in one event.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Nor does the caret blink there: each blink asks for the caret's place; and QTextEdit hears of
    // a change of focus, which has it repaint the caret and the selection, once the layout has come.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    struct Line {
        int block;
        int index;
    };

    // Text without a size of its own is 12 points, as in RTF, whatever the widget's font.
    void keepDefaultSize();
    // Lays the text out on pages of a height, however often QTextEdit takes it away.
    void keepPageHeight();
    // The end of the vertical scroll bar's range where QTextEdit's is wrong: it reckons the height
    // times 100 in an int, which wraps past 21,474,836 pixels (some 1,300,000 lines of 10 points),
    // and it keeps the size Qt reported last, which after a long layout in the pacer's slices is
    // at times that of the first step. Either way the bar ended a few thousand pixels down, and the
    // caret moved to the end was not scrolled to. A text taller than Qt can place ends where Qt's
    // places end, not at 0, which would hide the bar.
    std::optional<int> scrollMaximum() const;
    // A load in slices holds the layout back once its first paragraphs are shown, and lets it go
    // when it ends: Qt lays the text out again from the top, the view at once what it shows.
    void holdLayout();
    void releaseLayout();

    struct PendingLoad;
    // Starts a load in slices; `known`: the tables of the whole document, when known beforehand.
    void startSlices(std::string text, std::optional<RtfDocument> known);
    void startSlices(const std::function<std::unique_ptr<PendingLoad>(QTextDocument&)>& load);
    // Takes in at most `count` more paragraphs in one step or more, stopping after `budgetMs` ms or a
    // few steps (-1: no limit).
    void loadSlice(size_t count, int budgetMs);
    // Goes once over the paragraphs of a long load, in steps for up to `budgetMs` ms (-1: no limit),
    // before Qt does it in one; true when it has gone over all.
    bool passOver(PendingLoad& load, qint64 budgetMs);

    void insertPlain(const QString& text);
    // Takes the keys and input held, in order, up to one that still waits for the layout.
    void takeHeldInput();
    // The event would have Qt lay out at once what the layout in steps has not come to.
    bool needsLayoutAhead(const QEvent& event) const;
    // How far down the text is laid out while Qt lays it out in steps, in the view's coordinates.
    std::optional<qreal> laidOutBottom() const;
    // Keeps a change of focus from QTextEdit while the caret is ahead of the layout; false when
    // QTextEdit is to take it now.
    bool holdFocusChange(const QFocusEvent& event);
    bool beyondLayout(const QMouseEvent& event) const;

    std::vector<Line> lines() const;
    int lineTop(const Line& line) const;

    RtfDocument tables_;           // the loaded document's fonts, colours and defaults
    std::vector<RtfRun> objects_;  // pictures and objects, by the number their image carries
    int locks_ = 0;
    std::unique_ptr<PendingLoad> pending_;       // the paragraphs of a document still to take in
    std::vector<std::unique_ptr<QEvent>> held_;  // keys and input typed during the load
    QTimer sliceTimer_;
    LayoutPacer* pacer_ = nullptr;               // owned by the document
    bool paintWaits_ = false;                    // part of the view waits for the layout to be painted
    std::optional<Qt::FocusReason> focusWaits_;  // a change of focus QTextEdit is still to hear of
    bool loadedWhole_ = true;
};

}  // namespace platform

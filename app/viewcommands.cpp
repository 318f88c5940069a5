/*
 * Ties command ids to the code that runs them and to the code that checks or greys their items.
 * Fixed commands are bound as method pointers on the view, on m_pFiles or on m_pZoom. Choices that
 * come in lists are bound in loops, which pair row k of a list with the id that the matching id
 * range gives for k. Update handlers read the view's state when they are called, so a changed
 * choice shows at the next update without binding again.
 */
#include "zelview.h"

#include "cmdui.h"
#include "commands.h"
#include "commandtable.h"
#include "filecommands.h"
#include "mazesize.h"
#include "palette.h"
#include "stylewords.h"
#include "zoompan.h"

#include <iterator>

// The handlers hold a pointer to this view, so the table must not call them after the view is
// gone. m_pFiles and m_pZoom have to be set before this runs, as they are handed to the table
// here.
void CZelView::BindCommands(CommandTable& table) {
    table.Bind(this, {
                         {ID_SOLVE, &CZelView::OnSolve},
                         {ID_CLEAR, &CZelView::OnMazeClear},
                         {ID_MAZE_SOLVE, &CZelView::OnSolve},
                         {ID_MAZE_CLEAR, &CZelView::OnMazeClear},
                         {ID_VIEW_BLACK_AND_WHITE, &CZelView::OnViewBlackAndWhite},
                         {ID_VIEW_COLOUR_BY_DISTANCE, &CZelView::OnViewColourByDistance},
                         {ID_GENERATE_BY_NUMBER, &CZelView::OnGenerateByNumber},
                         {ID_GENERATE_CUSTOM, &CZelView::OnGenerateCustom},
                         {ID_MAZE_PLAY, &CZelView::OnPlay},
                         {ID_MAZE_HINT, &CZelView::OnMazeHint},
                         {ID_MAZE_STATISTICS, &CZelView::OnMazeStatistics},
                     });
    // ID_SOLVE and ID_MAZE_SOLVE both run OnSolve, yet each has an update handler of its own, so a
    // change to when solving is offered may be needed in both.
    table.BindUpdate(this,
                     {
                         {ID_SOLVE, &CZelView::OnUpdateSolveButton},
                         {ID_MAZE_SOLVE, &CZelView::OnUpdateSolveMenu},
                         {ID_MAZE_PLAY, &CZelView::OnUpdatePlay},
                         {ID_MAZE_HINT, &CZelView::OnUpdateMazeHint},
                         {ID_VIEW_BLACK_AND_WHITE, &CZelView::OnUpdateViewBlackAndWhite},
                         {ID_VIEW_COLOUR_BY_DISTANCE, &CZelView::OnUpdateViewColourByDistance},
                         {ID_MAZE_STATISTICS, &CZelView::OnUpdateMazeStatistics},
                     });
    table.Bind(m_pFiles, {
                             {ID_FILE_SAVE, &FileCommands::OnFileSave},
                             {ID_FILE_EXPORT, &FileCommands::OnFileExport},
                             {ID_FILE_WORKSHEET, &FileCommands::OnFileWorksheet},
                             {ID_FILE_PRINT_POSTER, &FileCommands::OnFilePrintPoster},
                             {ID_FILE_PRINT, &FileCommands::OnFilePrint},
                             {ID_FILE_PRINT_PREVIEW, &FileCommands::OnFilePrintPreview},
                             {ID_FILE_PRINT_SETUP, &FileCommands::OnFilePrintSetup},
                         });
    table.Bind(m_pZoom, {
                            {ID_VIEW_ZOOM_IN, &ZoomPan::ZoomIn},
                            {ID_VIEW_ZOOM_OUT, &ZoomPan::ZoomOut},
                            {ID_VIEW_FIT, &ZoomPan::Fit},
                        });
    // Zooming needs a maze on show; Fit is there once the view is zoomed in.
    table.BindUpdateHandler(ID_VIEW_ZOOM_IN, [this](CCmdUI* pCmdUI) {
        pCmdUI->Enable(m_display.m_bShown && m_pZoom->CanZoomIn());
    });
    for (const int id : {ID_VIEW_ZOOM_OUT, ID_VIEW_FIT}) {
        table.BindUpdateHandler(id, [this](CCmdUI* pCmdUI) {
            pCmdUI->Enable(m_display.m_bShown && m_pZoom->CanZoomOut());
        });
    }
    // The handlers run long after the loop has ended, so each captures its own copy of the carving
    // and not the index or a reference. The order of kCarvingStyles decides which id gets which
    // style: row 2 answers to kStyleIds.Id(2).
    for (std::size_t k = 0; k < kCarvingStyles.size(); ++k) {
        const int id = kStyleIds.Id(k);
        const Carving carving = kCarvingStyles[k].carving;
        table.BindHandler(id, [this, carving] { OnGenerateStyle(carving); });
        table.BindUpdateHandler(id, [this, carving](CCmdUI* pCmdUI) {
            pCmdUI->SetCheck(m_choice.Style() == carving ? 1 : 0);
        });
    }
    for (std::size_t k = 0; k < std::size(kBraidCommands); ++k) {
        const int id = kBraidIds.Id(k);
        const int braid = kBraidCommands[k].braid;
        table.BindHandler(id, [this, braid] { OnGenerateBraid(braid); });
        table.BindUpdateHandler(id, [this, braid](CCmdUI* pCmdUI) {
            // A braid in m_choice that no row of kBraidCommands holds leaves every item of this
            // list unchecked.
            pCmdUI->SetCheck(m_choice.Braid() == braid ? 1 : 0);
        });
    }
    for (std::size_t k = 0; k < std::size(kRouteCommands); ++k) {
        const Route route = kRouteCommands[k].route;
        table.BindHandler(kRouteIds.Id(k), [this, route] {
            // The choice is stored first because NewMazeAsChosen is given no route; called the
            // other way round, it would run before the new route is in m_choice.
            m_choice.ChooseRoute(route);
            NewMazeAsChosen();
        });
        table.BindUpdateHandler(kRouteIds.Id(k), [this, route](CCmdUI* pCmdUI) {
            pCmdUI->SetCheck(m_choice.RouteChosen() == route ? 1 : 0);
        });
    }
    for (std::size_t k = 0; k < std::size(kExitCommands); ++k) {
        const ExitPlace exit = kExitCommands[k].exit;
        table.BindHandler(kExitIds.Id(k), [this, exit] {
            m_choice.ChooseExit(exit);
            NewMazeAsChosen();
        });
        table.BindUpdateHandler(kExitIds.Id(k), [this, exit](CCmdUI* pCmdUI) {
            pCmdUI->SetCheck(m_choice.Exit() == exit ? 1 : 0);
        });
    }
    // A route across has its two gaps whatever the choice.
    for (std::size_t k = 0; k < std::size(kEntranceCommands); ++k) {
        const int entrances = kEntranceCommands[k].entrances;
        table.BindHandler(kEntranceIds.Id(k), [this, entrances] {
            m_choice.ChooseEntrances(entrances);
            NewMazeAsChosen();
        });
        table.BindUpdateHandler(kEntranceIds.Id(k), [this, entrances](CCmdUI* pCmdUI) {
            // Greying leaves the stored number alone and the check still follows it, so the
            // earlier choice is there again once another route is chosen.
            pCmdUI->Enable(m_choice.RouteChosen() != Route::Across);
            pCmdUI->SetCheck(m_choice.Entrances() == entrances ? 1 : 0);
        });
    }
    for (std::size_t k = 0; k < std::size(kDifficultyCommands); ++k) {
        const int id = kDifficultyIds.Id(k);
        const DifficultyLevel level = kDifficultyCommands[k].level;
        table.BindHandler(id, [this, level] { OnGenerateDifficulty(level); });
        table.BindUpdateHandler(id, [this, level](CCmdUI* pCmdUI) {
            pCmdUI->SetCheck(m_choice.Difficulty() == level ? 1 : 0);
        });
    }
    for (std::size_t k = 0; k < PALETTE_WORDS.size(); ++k) {
        const int id = kColourMapIds.Id(k);
        const Palette palette = PALETTE_WORDS[k].palette;
        table.BindHandler(id, [this, palette] { OnViewColourMap(palette); });
        // The lambda adds the palette, since the table passes an update handler only the CCmdUI.
        table.BindUpdateHandler(
            id, [this, palette](CCmdUI* pCmdUI) { OnUpdateViewColourMap(pCmdUI, palette); });
    }
    // Both id ranges must be numbered without gaps in the order of the sizes, as the id is
    // computed: size 5 answers to ID_SIZE1 + 4 and to ID_GENERATE_SIZE1 + 4. A larger MAX_SIZE
    // needs as many further ids free at the end of each range, or the new sizes would take over
    // the ids of other commands.
    for (int size = MIN_SIZE; size <= MAX_SIZE; ++size) {
        const auto generate = [this, size] { OnGenerateSize(size); };
        table.BindHandler(ID_SIZE1 + size - 1, generate);
        table.BindHandler(ID_GENERATE_SIZE1 + size - 1, generate);
    }
}

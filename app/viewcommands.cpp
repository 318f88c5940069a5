#include "viewcommands.h"

#include "cmdui.h"
#include "commands.h"
#include "commandtable.h"
#include "mazesize.h"
#include "palette.h"
#include "stylewords.h"
#include "zelview.h"

#include <iterator>

void BindViewCommands(CZelView& view, CommandTable& table) {
    table.Bind(&view, {
                          {ID_SOLVE, &CZelView::OnSolve},
                          {ID_CLEAR, &CZelView::OnMazeClear},
                          {ID_MAZE_SOLVE, &CZelView::OnSolve},
                          {ID_MAZE_CLEAR, &CZelView::OnMazeClear},
                          {ID_FILE_SAVE, &CZelView::OnFileSave},
                          {ID_FILE_EXPORT, &CZelView::OnFileExport},
                          {ID_FILE_WORKSHEET, &CZelView::OnFileWorksheet},
                          {ID_FILE_PRINT_POSTER, &CZelView::OnFilePrintPoster},
                          {ID_VIEW_BLACK_AND_WHITE, &CZelView::OnViewBlackAndWhite},
                          {ID_VIEW_COLOUR_BY_DISTANCE, &CZelView::OnViewColourByDistance},
                          {ID_GENERATE_BY_NUMBER, &CZelView::OnGenerateByNumber},
                          {ID_GENERATE_CUSTOM, &CZelView::OnGenerateCustom},
                          {ID_FILE_PRINT, &CZelView::OnFilePrint},
                          {ID_FILE_PRINT_PREVIEW, &CZelView::OnFilePrintPreview},
                          {ID_MAZE_PLAY, &CZelView::OnPlay},
                          {ID_MAZE_HINT, &CZelView::OnMazeHint},
                          {ID_VIEW_ZOOM_IN, &CZelView::OnViewZoomIn},
                          {ID_VIEW_ZOOM_OUT, &CZelView::OnViewZoomOut},
                          {ID_VIEW_FIT, &CZelView::OnViewFit},
                          {ID_MAZE_STATISTICS, &CZelView::OnMazeStatistics},
                      });
    table.BindUpdate(&view,
                     {
                         {ID_SOLVE, &CZelView::OnUpdateSolveButton},
                         {ID_MAZE_SOLVE, &CZelView::OnUpdateSolveMenu},
                         {ID_MAZE_PLAY, &CZelView::OnUpdatePlay},
                         {ID_MAZE_HINT, &CZelView::OnUpdateMazeHint},
                         {ID_VIEW_ZOOM_IN, &CZelView::OnUpdateViewZoomIn},
                         {ID_VIEW_ZOOM_OUT, &CZelView::OnUpdateViewZoomOut},
                         {ID_VIEW_FIT, &CZelView::OnUpdateViewFit},
                         {ID_VIEW_BLACK_AND_WHITE, &CZelView::OnUpdateViewBlackAndWhite},
                         {ID_VIEW_COLOUR_BY_DISTANCE, &CZelView::OnUpdateViewColourByDistance},
                         {ID_MAZE_STATISTICS, &CZelView::OnUpdateMazeStatistics},
                     });
    for (std::size_t k = 0; k < kCarvingStyles.size(); ++k) {
        const int id = kStyleIds.Id(k);
        const Carving carving = kCarvingStyles[k].carving;
        table.BindHandler(id, [&view, carving] { view.OnGenerateStyle(carving); });
        table.BindUpdateHandler(id, [&view, carving](CCmdUI* pCmdUI) {
            pCmdUI->SetCheck(view.ChosenStyle() == carving ? 1 : 0);
        });
    }
    for (std::size_t k = 0; k < std::size(kBraidCommands); ++k) {
        const int id = kBraidIds.Id(k);
        const int braid = kBraidCommands[k].braid;
        table.BindHandler(id, [&view, braid] { view.OnGenerateBraid(braid); });
        table.BindUpdateHandler(id, [&view, braid](CCmdUI* pCmdUI) {
            pCmdUI->SetCheck(view.ChosenBraid() == braid ? 1 : 0);
        });
    }
    for (std::size_t k = 0; k < PALETTE_WORDS.size(); ++k) {
        const int id = kColourMapIds.Id(k);
        const Palette palette = PALETTE_WORDS[k].palette;
        table.BindHandler(id, [&view, palette] { view.OnViewColourMap(palette); });
        table.BindUpdateHandler(
            id, [&view, palette](CCmdUI* pCmdUI) { view.OnUpdateViewColourMap(pCmdUI, palette); });
    }
    for (int size = MIN_SIZE; size <= MAX_SIZE; ++size) {
        const auto generate = [&view, size] { view.OnGenerateSize(size); };
        table.BindHandler(ID_SIZE1 + size - 1, generate);
        table.BindHandler(ID_GENERATE_SIZE1 + size - 1, generate);
    }
}

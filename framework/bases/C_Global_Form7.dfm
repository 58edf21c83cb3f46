inherited CF_Global_Form7: TCF_Global_Form7
  KeyPreview = True
  inherited ToolBar1: TToolBar
    object Template_Separator1: TToolButton
      Style = tbsSeparator
    end
  end
end

inherited F_Print_Form5: TF_Print_Form5
  inherited ToolBar1: TToolBar
    inherited B_Visualiza: TToolButton
      Hint = 'Exibir o relatório em vídeo'
    end
    inherited B_Imprime: TToolButton
      Hint = 'Imprimir o relatório'
    end
    object B_Exportar: TToolButton
      Caption = 'E&xportar'
      Visible = False
    end
    object B_Envia: TToolButton
      Caption = '&Envia'
      Hint = 'Enviar E-mail'
      Visible = False
    end
  end
end

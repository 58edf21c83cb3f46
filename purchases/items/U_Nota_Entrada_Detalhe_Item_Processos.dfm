inherited F_Nota_Entrada_Detalhe_Item_Processos: TF_Nota_Entrada_Detalhe_Item_Processos
  Caption = 'Valores não retidos por Processos Administrativos/Judiciais'
  Width = 760
  Height = 320
  Position = poScreenCenter
  object b_add_obj_custo_empenho: TButton
    Left = 676
    Top = 44
    Width = 75
    Height = 25
    Caption = 'Adiciona'
  end
  object b_exc_obj_custo_empenho: TButton
    Left = 676
    Top = 74
    Width = 75
    Height = 25
    Caption = 'Exclui'
  end
  object cxGrid1: TcxGrid
    Left = 0
    Top = 40
    Width = 670
    Height = 240
    object cxGrid1DBTableView1: TcxGridDBTableView
      DataController.DataSource = dsItemProcesso
      OptionsView.GroupByBox = False
      OptionsView.Footer = True
      object cxGrid1DBTableView1numero_processo: TcxGridDBColumn
        Caption = 'Processo'
        DataBinding.FieldName = 'NUMERO_PROCESSO'
        Width = 150
      end
      object cxGrid1DBTableView1descricao_tipo_processo: TcxGridDBColumn
        Caption = 'Tipo'
        DataBinding.FieldName = 'DESCRICAO_TIPO_PROCESSO'
        Width = 90
      end
      object cxGrid1DBTableView1codigo_suspensao: TcxGridDBColumn
        Caption = 'Código Indicativo'
        DataBinding.FieldName = 'CODIGO_SUSPENSAO'
        Width = 90
      end
      object cxGrid1DBTableView1descricao_indicativo_suspensao: TcxGridDBColumn
        Caption = 'Indicativo de Suspensão'
        DataBinding.FieldName = 'DESCRICAO_INDICATIVO_SUSPENSAO'
        Width = 150
      end
      object cxGrid1DBTableView1data_decisao: TcxGridDBColumn
        Caption = 'Data Decisão'
        DataBinding.FieldName = 'DATA_DECISAO'
        Width = 80
      end
      object cxGrid1DBTableView1valor: TcxGridDBColumn
        Caption = 'Valor Retido'
        DataBinding.FieldName = 'VALOR'
        Width = 100
      end
    end
    object cxGrid1Level1: TcxGridLevel
      GridView = cxGrid1DBTableView1
    end
  end
end
